#include "history/bootstrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

#include "games.h"
#include "history/texts.h"

namespace {

using history::RankForm;
using history_test::game;

constexpr double INF = std::numeric_limits<double>::infinity();

// Four games of room code 0 finished 1st to 4th. With n = 4 an output picks
// the game numbered by its two top bits: outputs 1 to 4 of the seed begin
// with hex digits E, F, 4, 7 (games 3, 3, 1, 1), outputs 5 to 8 with 2, 9,
// C, 6 (games 0, 2, 3, 1), outputs 9 to 12 with B, D, 9, A (games 2, 3, 2, 2).
TEST(Bootstrap, FirstResamplesByHand) {
  const auto games = history_test::in_order({game(0, 1), game(0, 2), game(0, 3), game(0, 4)});
  const auto values = history::resample_stable_ranks(games, RankForm::four_player, 1);
  ASSERT_EQ(values.size(), history::BOOTSTRAP_RESAMPLES);
  // Two 2nds and two 4ths: (2·45 - 2·30) / 2 over a weight of 15 per game.
  EXPECT_EQ(values[0], 1.0);
  // One of each: (90 + 45 + 0 - 30) / 1 / 15.
  EXPECT_EQ(values[1], 7.0);
  // Three 3rds and a 4th: -30 / 1 / 15.
  EXPECT_EQ(values[2], -2.0);
}

// A resample of room code 8 alone is left out; one without a last place is +∞.
TEST(Bootstrap, LeftOutAndInfiniteResamples) {
  // n = 2: the top bit picks. Outputs 1 and 2 pick game 1 twice, 3 and 4
  // game 0 twice, 5 and 6 one of each.
  const auto games = history_test::in_order({game(8, 1), game(0, 1)});
  const auto values = history::resample_stable_ranks(games, RankForm::four_player, 1);
  EXPECT_EQ(values[0], INF);
  EXPECT_EQ(values[1], std::nullopt);
  EXPECT_EQ(values[2], INF);
  const history::IntervalEnds ends = history::stable_rank_interval(games, RankForm::four_player);
  EXPECT_EQ(ends.low, INF);
  EXPECT_EQ(ends.high, INF);

  const auto other_lobby = history_test::in_order({game(8, 1), game(8, 4)});
  const history::IntervalEnds none =
      history::stable_rank_interval(other_lobby, RankForm::four_player);
  EXPECT_FALSE(none.low || none.high);
  EXPECT_FALSE(history::stable_rank_interval({}, RankForm::four_player).low);
}

// The ends are taken at ⌊B'/40⌋ and ⌈39·B'/40⌉ - 1 of the values kept.
TEST(Bootstrap, EndsAtTheIntegerIndices) {
  struct Case {
    std::size_t kept;
    double low, high;  // the values are 0 to kept - 1
  };
  const Case cases[] = {{2000, 50, 1949}, {1, 0, 0},   {39, 0, 38}, {40, 1, 38},
                        {41, 1, 39},      {79, 1, 77}, {80, 2, 77}, {1999, 49, 1949}};
  for (const Case& c : cases) {
    std::vector<std::optional<double>> values(history::BOOTSTRAP_RESAMPLES);
    // Kept values in descending order, spread among left-out ones.
    for (std::size_t i = 0; i < c.kept; ++i)
      values[i * values.size() / c.kept] = double(c.kept - 1 - i);
    const history::IntervalEnds ends = history::percentile_ends(values);
    EXPECT_EQ(ends.low, c.low) << c.kept;
    EXPECT_EQ(ends.high, c.high) << c.kept;
  }
  EXPECT_FALSE(history::percentile_ends(std::vector<std::optional<double>>(5)).low);
}

// Whole intervals, checked against a separate implementation of the
// generator, the picks and the stable rank.
TEST(Bootstrap, WholeIntervals) {
  struct Case {
    const char* name;
    RankForm form;
    std::vector<history::GameRecord> games;
    const char* low;
    const char* high;
  };
  const Case cases[] = {
      {"four games",
       RankForm::four_player,
       {game(0, 1), game(0, 2), game(0, 3), game(0, 4)},
       "-2.00",
       "∞"},
      {"twelve four-player games",
       RankForm::four_player,
       {game(0, 1), game(0, 4), game(1, 2), game(0, 3), game(1, 4), game(0, 1), game(2, 4),
        game(0, 2), game(1, 1), game(0, 4), game(3, 3), game(0, 2)},
       "-0.36",
       "40.50"},
      {"nine three-player games",
       RankForm::three_player,
       {game(0, 1), game(0, 3), game(1, 2), game(0, 3), game(1, 3), game(8, 1), game(2, 3),
        game(0, 2), game(1, 1)},
       "-2.68",
       "32.06"},
  };
  for (const Case& c : cases) {
    const auto games = history_test::in_order(c.games);
    const history::IntervalEnds ends = history::stable_rank_interval(games, c.form);
    EXPECT_EQ(history::stable_rank_number_text(ends.low), c.low) << c.name;
    EXPECT_EQ(history::stable_rank_number_text(ends.high), c.high) << c.name;
  }
}

// 301 games in order, of random rooms and places.
std::vector<history::GameRecord> random_games(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<history::GameRecord> games;
  for (int i = 0; i < 301; ++i) {
    games.push_back(game(static_cast<int>(random() % 9), 1 + static_cast<int>(random() % 4)));
  }
  return history_test::in_order(games);
}

// Splitting the resamples among threads changes no value.
TEST(Bootstrap, SameValuesWithAnyNumberOfThreads) {
  const std::vector<history::GameRecord> games = random_games(5);
  const auto one = history::resample_stable_ranks(games, RankForm::four_player, 1);
  for (const unsigned threads : {2u, 3u, 7u, 0u}) {
    EXPECT_EQ(history::resample_stable_ranks(games, RankForm::four_player, threads), one)
        << threads;
  }
}

// Sets bootstrapped together, as the history does with the whole selection,
// the earlier and the recent games, give each set's values alone, whatever
// their sizes, on any number of threads: the threads' stretches of outputs
// begin and end inside resamples of every set.
TEST(Bootstrap, SetsTogetherGiveEachSetsValues) {
  const std::vector<history::GameRecord> games = random_games(9);
  const std::span<const history::GameRecord> all(games);
  const std::span<const history::GameRecord> sets[] = {
      all, all.first(250), all.subspan(250), all.first(1), {}, all.subspan(7, 3), all.first(64)};
  std::vector<history::ResampleValues> alone;
  for (const std::span<const history::GameRecord> set : sets) {
    alone.push_back(history::resample_stable_ranks(set, RankForm::four_player, 1));
  }
  for (const unsigned threads : {1u, 2u, 3u, 7u, 16u}) {
    EXPECT_EQ(history::resample_stable_ranks_of(sets, RankForm::four_player, threads), alone)
        << threads;
  }
  const std::vector<history::IntervalEnds> ends =
      history::stable_rank_intervals(sets, RankForm::four_player, 3);
  for (std::size_t s = 0; s < std::size(sets); ++s) {
    const history::IntervalEnds one = history::stable_rank_interval(sets[s], RankForm::four_player);
    EXPECT_EQ(ends[s].low, one.low) << s;
    EXPECT_EQ(ends[s].high, one.high) << s;
  }
}

// What is given to run meanwhile runs once on the calling thread, also
// without games.
TEST(Bootstrap, MeanwhileRunsOnceOnTheCallingThread) {
  std::vector<history::GameRecord> games;
  for (int i = 0; i < 40; ++i) games.push_back(game(i % 9, 1 + i % 4));
  games = history_test::in_order(games);
  for (const std::size_t count : {std::size_t{0}, games.size()}) {
    const std::span<const history::GameRecord> sets[] = {std::span(games).first(count)};
    int runs = 0;
    const std::thread::id caller = std::this_thread::get_id();
    bool on_caller = false;
    const auto values = history::resample_stable_ranks_of(
        sets, RankForm::four_player, 4, gamelog::start_thread, [&] {
          ++runs;
          on_caller = std::this_thread::get_id() == caller;
        });
    EXPECT_EQ(runs, 1) << count;
    EXPECT_TRUE(on_caller) << count;
    EXPECT_EQ(values.front(), history::resample_stable_ranks(sets[0], RankForm::four_player, 1));
  }
}

// A helper thread that the system cannot start leaves its share to the
// calling thread, and the values stay those of one thread.
TEST(Bootstrap, SameValuesWhenThreadsCannotBeStarted) {
  std::vector<history::GameRecord> games;
  for (int i = 0; i < 120; ++i) games.push_back(game(i % 9, 1 + i % 4));
  games = history_test::in_order(games);
  const auto one = history::resample_stable_ranks(games, RankForm::four_player, 1);
  struct Case {
    const char* name;
    unsigned started;  // how many threads start before the system runs out
  };
  for (const Case& c : {Case{"NoneStarts", 0}, Case{"OneStarts", 1}, Case{"TwoStart", 2}}) {
    unsigned started = 0;
    const gamelog::ThreadStarter running_out = [&](std::function<void()> work) {
      if (started == c.started) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      }
      ++started;
      return std::jthread(std::move(work));
    };
    EXPECT_EQ(history::resample_stable_ranks(games, RankForm::four_player, 6, running_out), one)
        << c.name;
    EXPECT_EQ(started, c.started) << c.name;
  }
}

}  // namespace
