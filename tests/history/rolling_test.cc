/*
 * Holds the running sums of rolling_figures against a slow second reckoning that adds up each
 * window anew. Random games supply the input, including games without rounds and with room code 8,
 * and the windows range from one game to more than the list holds. A separate test covers an empty
 * list and a window of zero.
 */
#include "history/rolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games.h"

namespace {

using history::GameRecord;
using history::RollingFigures;

// The seed makes a failing window and game index come back on the next run. Room codes span 0 to 8
// and placements 1 to 4.
std::vector<GameRecord> random_games(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<GameRecord> games;
  for (std::size_t i = 0; i < count; ++i) {
    GameRecord g =
        history_test::game(static_cast<int>(random() % 9), 1 + static_cast<int>(random() % 4));
    // Gives -60.0 to 60.0 in steps of 0.1. The cast to int comes before the subtraction, which
    // would wrap round in the generator's unsigned type.
    g.points = static_cast<double>(static_cast<int>(random() % 1201) - 600) / 10.0;
    g.rounds = static_cast<std::int64_t>(random() % 3) * 4;  // some games without a round
    // A game without rounds gets no events either, so no window has events over zero rounds.
    g.wins = g.rounds == 0 ? 0 : static_cast<std::int64_t>(random() % 3);
    g.deal_ins = g.rounds == 0 ? 0 : static_cast<std::int64_t>(random() % 3);
    g.riichi = g.rounds == 0 ? 0 : static_cast<std::int64_t>(random() % 4);
    g.calls = g.rounds == 0 ? 0 : static_cast<std::int64_t>(random() % 4);
    g.draws = g.rounds == 0 ? 0 : static_cast<std::int64_t>(random() % 2);
    g.aborts = g.rounds == 0 ? 0 : static_cast<std::int64_t>(random() % 2);
    games.push_back(g);
  }
  return history_test::in_order(games);
}

// The figures of game i worked out from scratch over its window.
RollingFigures from_scratch(const std::vector<GameRecord>& games, std::size_t i,
                            std::int64_t window, history::RankForm form) {
  // The window ends at game i: with i = 9 and a window of 7 it starts at 3, and with i = 2 it
  // starts at 0. The window must be at least 1 here, or the range is empty and the mean divides by
  // zero.
  const std::size_t first = i + 1 >= static_cast<std::size_t>(window) ? i + 1 - window : 0;
  history::Placements counts{};
  std::int64_t placements = 0, rounds = 0, wins = 0, deal_ins = 0, riichi = 0, calls = 0, drawn = 0;
  for (std::size_t j = first; j <= i; ++j) {
    history::add_placement(counts, games[j]);
    drawn += games[j].draws + games[j].aborts;
    placements += games[j].placement;
    rounds += games[j].rounds;
    wins += games[j].wins;
    deal_ins += games[j].deal_ins;
    riichi += games[j].riichi;
    calls += games[j].calls;
  }
  double total = 0.0;
  // Starts at the first game whatever the window, and adds in list order, so the rounding errors
  // match those of a running total.
  for (std::size_t j = 0; j <= i; ++j) total += games[j].points;
  const auto rate = [rounds](std::int64_t count) -> std::optional<double> {
    // Without rounds in the window the rate is absent, not zero.
    if (rounds == 0) return std::nullopt;
    return static_cast<double>(count) / static_cast<double>(rounds);
  };
  // The values fill RollingFigures by position, so their order has to follow its fields.
  return {static_cast<double>(placements) / static_cast<double>(i + 1 - first),
          overall::stable_dan(counts, form),
          rate(wins),
          rate(deal_ins),
          rate(riichi),
          rate(calls),
          rate(drawn),
          total};
}

// The running sums give exactly the figures of each window worked out from
// scratch, for windows from one game to more than all of them.
TEST(RollingFigures, EqualTheWindowWorkedOutFromScratch) {
  const std::vector<GameRecord> games = random_games(120, 3);
  for (const history::RankForm form :
       {history::RankForm::four_player, history::RankForm::three_player}) {
    // 119, 120 and 500 lie just below, at and far above the 120 games, where the oldest game
    // leaves the window once or never.
    for (const std::int64_t window : {1, 2, 7, 50, 119, 120, 500}) {
      const std::vector<RollingFigures> figures = history::rolling_figures(games, window, form);
      ASSERT_EQ(figures.size(), games.size());
      for (std::size_t i = 0; i < games.size(); ++i) {
        const RollingFigures expected = from_scratch(games, i, window, form);
        const RollingFigures& got = figures[i];
        // Exact equality holds for the mean and the rates because whole numbers are summed and
        // divided once; sums kept in floating point could drift as games leave the window.
        ASSERT_EQ(got.mean_placement, expected.mean_placement) << window << " " << i;
        ASSERT_EQ(got.stable_rank, expected.stable_rank) << window << " " << i;
        ASSERT_EQ(got.win_rate, expected.win_rate) << window << " " << i;
        ASSERT_EQ(got.deal_in_rate, expected.deal_in_rate) << window << " " << i;
        ASSERT_EQ(got.riichi_rate, expected.riichi_rate) << window << " " << i;
        ASSERT_EQ(got.call_rate, expected.call_rate) << window << " " << i;
        ASSERT_EQ(got.draw_rate, expected.draw_rate) << window << " " << i;
        ASSERT_EQ(got.total_points, expected.total_points) << window << " " << i;
      }
    }
  }
}

// No games, no figures; and no window below one game.
TEST(RollingFigures, EmptyAndSmallestWindow) {
  EXPECT_TRUE(history::rolling_figures({}, 100, history::RankForm::four_player).empty());
  const std::vector<GameRecord> games =
      history_test::in_order({history_test::game(0, 4), history_test::game(0, 1)});
  // A window of 0 is treated as 1: the second game sees itself alone, a mean of 1.0, where two
  // games would give 2.5.
  const auto figures = history::rolling_figures(games, 0, history::RankForm::four_player);
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[1].mean_placement, 1.0);
}

}  // namespace
