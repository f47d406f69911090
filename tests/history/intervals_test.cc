/*
 * Checks the estimates behind the history tables: means, rates, the test for disjoint intervals
 * and the figures of one side. Most results go through estimate_texts before they are compared, so
 * a case covers both the arithmetic and the rounding, sign and decimals of its row. An absent
 * value or end shows as an empty text. The bounds of rates and the disjoint test are checked on
 * the numbers themselves.
 */
#include "history/intervals.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "games.h"
#include "history/texts.h"

namespace {

using history::Estimate;
using history::Figure;

constexpr double INF = std::numeric_limits<double>::infinity();

// The figure chooses the format: three decimals for placements and rates, two for the stable rank,
// two and a sign for mean points.
history::EstimateTexts texts(Figure figure, const Estimate& estimate) {
  return history::estimate_texts(figure, estimate);
}

void expect_texts(const history::EstimateTexts& got, const char* value, const char* low,
                  const char* high, const char* name) {
  EXPECT_EQ(got.value, value) << name;
  EXPECT_EQ(got.low, low) << name;
  EXPECT_EQ(got.high, high) << name;
}

// Mean ∓ 1.959964·s/√n with the sample deviation; ends need two values.
TEST(MeanInterval, SampleDeviationAndItsEdges) {
  // The squared deviations sum to 5, so s = √(5/3) = 1.291; 1.959964 · 1.291 / √4 = 1.265 on
  // either side of 2.5. Dividing by 4 instead of 3 would narrow the interval.
  expect_texts(
      texts(Figure::mean_placement, history::mean_estimate(std::vector<double>{1, 2, 3, 4})),
      "2.500", "1.235", "3.765", "placements");
  expect_texts(
      texts(Figure::mean_points, history::mean_estimate(std::vector<double>{12.5, -30.2, 45.0})),
      "+9.10", "-33.58", "+51.78", "points");
  // A single value has no sample deviation, as n - 1 is zero, so the mean stands without ends. Its
  // minus sign survives the rounding.
  expect_texts(texts(Figure::mean_points, history::mean_estimate(std::vector<double>{-0.001})),
               "-0.00", "", "", "one game");
  // Two equal values do have a deviation, zero, so the ends exist and fall on the mean.
  expect_texts(texts(Figure::mean_placement, history::mean_estimate(std::vector<double>{2, 2})),
               "2.000", "2.000", "2.000", "no spread");
  expect_texts(texts(Figure::mean_points, history::mean_estimate({})), "", "", "", "no game");
}

// The Wilson score interval, clamped to [0, 1]; none without rounds or with
// more events than rounds.
TEST(RateInterval, WilsonScore) {
  struct Case {
    const char* name;
    std::int64_t count, rounds;
    const char *value, *low, *high;
  };
  // At the edges the interval stays one-sided: 0 of 10 gives a high end of 3.841 / 13.841 = 0.278,
  // and 1 of 1 a low end of 1 / 4.841 = 0.207, with 3.841 the square of 1.959964. With 5 events in
  // 4 rounds the value is still shown, but without ends.
  const Case cases[] = {
      {"21 of 100", 21, 100, "0.210", "0.142", "0.300"},
      {"none of 10", 0, 10, "0.000", "0.000", "0.278"},
      {"all of 10", 10, 10, "1.000", "0.722", "1.000"},
      {"one of one", 1, 1, "1.000", "0.207", "1.000"},
      {"no round", 0, 0, "", "", ""},
      {"more than the rounds", 5, 4, "1.250", "", ""},
  };
  for (const Case& c : cases) {
    const Estimate e = history::rate_estimate(c.count, c.rounds);
    expect_texts(texts(Figure::win_rate, e), c.value, c.low, c.high, c.name);
    // Tested on the raw numbers because a high end a hair above 1 would still print as 1.000. The
    // cases without ends are passed over.
    if (e.low) {
      EXPECT_GE(*e.low, 0.0) << c.name;
      EXPECT_LE(*e.high, 1.0) << c.name;
    }
  }
}

// Signed: "+" above zero, no sign at zero of either sign, "-" kept below
// zero even when the value rounds to zero; exact ties to the even digit.
TEST(NumberTexts, Signed) {
  // 0.125 and 0.375 are exact in binary, so they are true ties: the first goes down to 0.12, the
  // second up to 0.38.
  const std::tuple<double, int, const char*> cases[] = {
      {0.04, 1, "+0.0"},   {-0.04, 1, "-0.0"},         {0.0, 1, "0.0"},     {-0.0, 1, "0.0"},
      {12.5, 1, "+12.5"},  {-3.0, 1, "-3.0"},          {0.125, 2, "+0.12"}, {-0.0, 2, "0.00"},
      {0.375, 2, "+0.38"}, {-1500.666, 2, "-1500.67"},
  };
  for (const auto& [value, decimals, text] : cases) {
    EXPECT_EQ(history::signed_text(value, decimals), text) << value;
  }
}

// The stable rank's row: 2 decimals, "∞" for +∞, "" when absent.
TEST(NumberTexts, StableRankRow) {
  // The braces give value, low and high in that order. -0.0625 is no tie at two decimals, while at
  // three, as in the last check here, 0.0625 is one and goes to 0.062.
  expect_texts(texts(Figure::stable_rank, {7.25, -0.0625, INF}), "7.25", "-0.06", "∞", "row");
  expect_texts(texts(Figure::stable_rank, {std::nullopt, std::nullopt, std::nullopt}), "", "", "",
               "none");
  expect_texts(texts(Figure::mean_placement, {1.0 / 16, 0.0625, 2.0625}), "0.062", "0.062", "2.062",
               "ties to even");
}

// Marked only when both intervals exist and do not meet.
TEST(Comparison, DisjointClosedIntervals) {
  struct Case {
    const char* name;
    Estimate a, b;
    bool disjoint;
  };
  // The value is 0 throughout, even outside the interval, so just the ends can decide. Touching
  // ends share a point, and two infinite ends count as such a shared point. In the last case 3.0
  // lies above 2.0, but a missing high end means there is no interval.
  const Case cases[] = {
      {"apart", {0, 1.0, 2.0}, {0, 2.5, 3.0}, true},
      {"apart, other way", {0, 2.5, 3.0}, {0, 1.0, 2.0}, true},
      {"touching ends meet", {0, 1.0, 2.0}, {0, 2.0, 3.0}, false},
      {"overlapping", {0, 1.0, 2.5}, {0, 2.0, 3.0}, false},
      {"inside", {0, 1.0, 4.0}, {0, 2.0, 3.0}, false},
      {"infinite above a finite one", {0, INF, INF}, {0, 5.0, 7.0}, true},
      {"both infinite", {0, INF, INF}, {0, 3.0, INF}, false},
      {"one side without interval", {0, 1.0, 2.0}, {0, std::nullopt, std::nullopt}, false},
      {"half an interval", {0, 1.0, 2.0}, {0, 3.0, std::nullopt}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(history::intervals_disjoint(c.a, c.b), c.disjoint) << c.name;
}

// The rows of one side over its games.
TEST(SideFigures, RowsOverTheGames) {
  std::vector<history::GameRecord> games = {history_test::game(0, 1), history_test::game(0, 4),
                                            history_test::game(8, 2)};
  games[0].points = 50.5;
  games[1].points = -40.0;
  games[2].points = 10.0;
  games[0].rounds = 8;
  games[0].wins = 2;
  games[0].riichi = 1;
  games[1].rounds = 9;
  games[1].deal_ins = 3;
  games[1].calls = 4;
  games[1].draws = 1;
  games[2].aborts = 1;
  const auto side =
      history::side_figures(history_test::in_order(games), history::RankForm::four_player);
  EXPECT_EQ(side.games, 3);
  EXPECT_EQ(texts(Figure::mean_placement, side[Figure::mean_placement]).value, "2.333");
  // (90 - 30) / 1 over a weight of 30 per 3 games.
  EXPECT_EQ(texts(Figure::stable_rank, side[Figure::stable_rank]).value, "6.00");
  // The rates pool the rounds of all games, 8 + 9 + 0 = 17, instead of averaging a rate per game:
  // 2 / 17 = 0.118.
  EXPECT_EQ(texts(Figure::win_rate, side[Figure::win_rate]).value, "0.118");
  EXPECT_EQ(texts(Figure::deal_in_rate, side[Figure::deal_in_rate]).value, "0.176");
  EXPECT_EQ(texts(Figure::riichi_rate, side[Figure::riichi_rate]).value, "0.059");
  EXPECT_EQ(texts(Figure::call_rate, side[Figure::call_rate]).value, "0.235");
  // Exhaustive and abortive draws count together: (1 + 1) / 17.
  EXPECT_EQ(texts(Figure::draw_rate, side[Figure::draw_rate]).value, "0.118");
  EXPECT_EQ(texts(Figure::mean_points, side[Figure::mean_points]).value, "+6.83");
}

}  // namespace
