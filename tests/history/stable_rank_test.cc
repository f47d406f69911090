#include "history/stable_rank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "overall/rank.h"
#include "report/format.h"

namespace {

using history::PlacementCounts;
using history::RankForm;

struct Placements {
  int room;
  std::array<std::int64_t, 4> counts;  // 1st to 4th
};

PlacementCounts counts_of(std::initializer_list<Placements> rooms) {
  PlacementCounts counts;
  for (const Placements& p : rooms) {
    for (int place = 1; place <= 4; ++place) {
      counts.at(PlacementCounts::slot(place, p.room)) += p.counts[place - 1];
    }
  }
  return counts;
}

// The cases of the overall report's stable rank, as numbers.
TEST(StableRankValue, KnownCases) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    RankForm form;
    PlacementCounts counts;
    std::optional<double> value;
  };
  const Case cases[] = {
      {RankForm::four_player, counts_of({{0, {2, 3, 3, 2}}}), 8.5},
      {RankForm::four_player, counts_of({{6, {3, 3, 2, 2}}}), 2.5},
      {RankForm::four_player, counts_of({{6, {0, 0, 0, 5}}}), -2.0},
      {RankForm::four_player, counts_of({{0, {0, 0, 0, 1}}, {1, {1, 0, 0, 0}}}), 2.4},
      {RankForm::four_player, counts_of({{0, {3, 3, 2, 2}}}), 11.5},
      {RankForm::three_player, counts_of({{0, {3, 4, 3, 0}}}), 7.0},
      {RankForm::four_player, counts_of({{0, {1, 0, 0, 1}}, {8, {0, 2, 0, 0}}}), 8.0},
      // The overall report shows "１級.50" for this one, as for +0.5.
      {RankForm::four_player, counts_of({{0, {0, 1, 0, 2}}}), -0.5},
      {RankForm::four_player, counts_of({{8, {3, 1, 0, 2}}}), std::nullopt},
      {RankForm::three_player, counts_of({{8, {1, 1, 1, 0}}}), std::nullopt},
      {RankForm::four_player, counts_of({}), std::nullopt},
      {RankForm::four_player, counts_of({{0, {1, 1, 1, 0}}, {8, {0, 0, 0, 4}}}), inf},
      {RankForm::three_player, counts_of({{0, {1, 1, 0, 0}}}), inf},
      // Three players: 4th places count as games, nowhere else.
      {RankForm::three_player, counts_of({{0, {1, 0, 1, 2}}}), 14.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(history::stable_rank(c.counts, c.form), c.value);
  }
}

// The overall report's text of a stable rank given as a number.
std::string overall_text(const std::optional<double>& value) {
  if (!value) return "---";
  if (std::isinf(*value)) return "∞段.00";
  const std::string text = report::fixed_text(*value, 2);
  const std::size_t point = text.find('.');
  const std::string integer = text.substr(0, point);
  const std::string fraction = text.substr(point + 1);
  const std::int64_t index = std::stoll(integer) + 9;
  if (*value >= 11.0 || index < 0 || index > 20) return integer + "段." + fraction;
  return std::string(overall::DAN[static_cast<std::size_t>(index)]) + "." + fraction;
}

// The history computes the stable rank apart from the overall report, which
// only makes its text; over random placements both must agree to the digit.
TEST(StableRankValue, AgreesWithTheOverallReport) {
  std::mt19937_64 random(7);
  for (int trial = 0; trial < 3000; ++trial) {
    overall::Counters c;
    PlacementCounts counts;
    std::int64_t* const totals[] = {&c.sum_cnt_1, &c.sum_cnt_2, &c.sum_cnt_3, &c.sum_cnt_4};
    overall::PerRoom* const by_room[] = {&c.sum_cnt_d_1, &c.sum_cnt_d_2, &c.sum_cnt_d_3,
                                         &c.sum_cnt_d_4};
    const int games = 1 + static_cast<int>(random() % 40);
    // Every fifth trial only in room code 8, every fifth without it.
    const int first_room = trial % 5 == 0 ? 8 : 0;
    const int room_codes = trial % 5 == 0 ? 1 : trial % 5 == 1 ? 8 : 9;
    for (int g = 0; g < games; ++g) {
      const int room = first_room + static_cast<int>(random() % room_codes);
      const int place = 1 + static_cast<int>(random() % (trial % 2 == 0 ? 4 : 3));
      ++*totals[place - 1];
      ++(*by_room[place - 1])[static_cast<std::size_t>(room)];
      ++c.sum_game_cnt;
      ++counts.at(PlacementCounts::slot(place, room));
    }
    for (const std::int64_t players : {1, 2, 3}) {
      const std::optional<double> value = history::stable_rank(counts, history::rank_form(players));
      ASSERT_EQ(overall_text(value), overall::stable_rank_text(c, players)) << trial;
    }
  }
}

}  // namespace
