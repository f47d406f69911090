// The figures list: its order, kinds and labels as the command line's JSON gives them, and
// the texts of values and intervals.
#include "analysis/figures.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "analysis/counters.h"

namespace {

using analysis::Counters;
using analysis::Figure;
using analysis::FigureKind;

// Every figure in its table, in order, with its kind.
TEST(Figures, OrderKindsAndLabels) {
  struct Expected {
    std::string table;
    std::string label;
    FigureKind kind;
  };
  std::vector<Expected> expected;
  for (int n = 0; n <= 6; ++n) {
    expected.push_back({"配牌", std::to_string(n) + "向聴", FigureKind::share});
  }
  const std::vector<Expected> named = {
      {"配牌", "平均配牌向聴数", FigureKind::mean},  {"聴牌", "聴牌率", FigureKind::share},
      {"聴牌", "平均聴牌巡目", FigureKind::mean},    {"立直", "立直数", FigureKind::count},
      {"立直", "先制率", FigureKind::share},         {"立直", "追っかけ率", FigureKind::share},
      {"立直", "良形率", FigureKind::share},         {"立直", "愚形率", FigureKind::share},
      {"立直", "平均待ち枚数", FigureKind::mean},    {"立直", "良形和了率", FigureKind::share},
      {"立直", "愚形和了率", FigureKind::share},     {"立直", "先制和了率", FigureKind::share},
      {"立直", "追っかけ和了率", FigureKind::share}, {"立直", "平均立直巡目", FigureKind::mean},
      {"放銃", "放銃数", FigureKind::count},         {"放銃", "聴牌放銃率", FigureKind::share},
      {"放銃", "放銃先 立直", FigureKind::share},    {"放銃", "放銃先 副露", FigureKind::share},
      {"放銃", "放銃先 ダマ", FigureKind::share},    {"放銃", "宣言牌放銃率", FigureKind::share},
      {"放銃", "平均放銃巡目", FigureKind::mean},    {"副露", "副露数", FigureKind::count},
      {"副露", "副露時向聴数", FigureKind::mean},    {"副露", "副露局数", FigureKind::count},
      {"副露", "副露後聴牌率", FigureKind::share},
  };
  expected.insert(expected.end(), named.begin(), named.end());
  for (int turn = 0; turn <= 18; ++turn) {
    expected.push_back({"巡目別", std::to_string(turn) + "巡目", FigureKind::mean});
  }

  const std::vector<Figure> figures = analysis::figures(Counters{});
  ASSERT_EQ(figures.size(), expected.size());
  for (std::size_t i = 0; i < figures.size(); ++i) {
    SCOPED_TRACE(expected[i].label);
    EXPECT_EQ(figures[i].table, expected[i].table);
    EXPECT_EQ(figures[i].label, expected[i].label);
    EXPECT_EQ(figures[i].kind, expected[i].kind);
  }
}

const Figure& named(const std::vector<Figure>& figures, const std::string& label) {
  for (const Figure& figure : figures) {
    if (figure.label == label) return figure;
  }
  throw std::invalid_argument(label);
}

// Nothing to divide by: "---", and no interval.
TEST(Figures, EmptyDenominatorsShowNoValue) {
  const std::vector<Figure> figures = analysis::figures(Counters{});
  for (const Figure& figure : figures) {
    SCOPED_TRACE(figure.label);
    EXPECT_EQ(figure.value, figure.kind == FigureKind::count ? "0" : "---");
    EXPECT_EQ(figure.low, "");
    EXPECT_EQ(figure.high, "");
  }
}

// Shares with 3 decimals and their Wilson ends, means with 2, counts as integers; the
// numbers behind each figure as they were counted.
TEST(Figures, ValueTexts) {
  Counters c;
  c.rounds = 16;
  c.starting_shanten[3] = 1;  // 1/16 = 0.0625: the tie goes to the even digit
  c.starting_shanten_sum = 3;
  c.riichi = 4;
  c.first_riichi = 4;
  c.good_shape_riichi = 1;
  c.good_shape_wins = 1;
  c.wait_tiles_sum = 21;
  c.deal_ins = 3;
  c.deal_ins_to_riichi = 1;
  const std::vector<Figure> figures = analysis::figures(c);

  const Figure& three = named(figures, "3向聴");
  EXPECT_EQ(three.count, 1);
  EXPECT_EQ(three.of, 16);
  EXPECT_EQ(three.value, "0.062");
  EXPECT_EQ(three.low, "0.011");
  EXPECT_EQ(three.high, "0.283");

  const Figure& first = named(figures, "先制率");
  EXPECT_EQ(first.value, "1.000");
  EXPECT_EQ(first.low, "0.510");
  EXPECT_EQ(first.high, "1.000");

  const Figure& good_wins = named(figures, "良形和了率");  // 1 of 1
  EXPECT_EQ(good_wins.value, "1.000");
  EXPECT_EQ(good_wins.low, "0.207");
  EXPECT_EQ(good_wins.high, "1.000");

  const Figure& bad = named(figures, "愚形率");
  EXPECT_EQ(bad.count, 3);
  EXPECT_EQ(bad.of, 4);
  EXPECT_EQ(named(figures, "愚形和了率").of, 3);

  const Figure& mean = named(figures, "平均待ち枚数");
  EXPECT_EQ(mean.sum, 21);
  EXPECT_EQ(mean.of, 4);
  EXPECT_EQ(mean.value, "5.25");
  EXPECT_EQ(mean.low, "");

  EXPECT_EQ(named(figures, "平均配牌向聴数").value, "0.19");
  EXPECT_EQ(named(figures, "放銃数").value, "3");
  EXPECT_EQ(named(figures, "放銃先 立直").value, "0.333");
}

// The chart's points: a mean for each turn that some round reached.
TEST(Figures, ChartMeansSkipTurnsNobodyReached) {
  Counters c;
  c.turn_shanten_sum[0] = 7;
  c.turn_hands[0] = 2;
  c.turn_shanten_sum[2] = 0;
  c.turn_hands[2] = 1;
  const auto means = analysis::mean_shanten_by_turn(c);
  EXPECT_EQ(means[0], 3.5);
  EXPECT_FALSE(means[1].has_value());
  EXPECT_EQ(means[2], 0.0);
  EXPECT_FALSE(means[18].has_value());
}

// Adding counters adds every one of them: a tally left out of += would vanish from the totals.
TEST(Counters, AddingCoversEveryTally) {
  static_assert(sizeof(Counters) % sizeof(std::int64_t) == 0);
  using Words = std::array<std::int64_t, sizeof(Counters) / sizeof(std::int64_t)>;
  Words ones;
  ones.fill(1);
  Counters sum = std::bit_cast<Counters>(ones);
  sum += std::bit_cast<Counters>(ones);
  for (const std::int64_t word : std::bit_cast<Words>(sum)) EXPECT_EQ(word, 2);
}

}  // namespace
