#include "history/history.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "games.h"
#include "history/game_columns.h"
#include "history/texts.h"

namespace {

using history::Figure;
using history::GameRecord;
using history::HistoryResult;
using history::RankForm;
using history_test::game;

std::string cell(const HistoryResult& h, std::size_t game_index, std::string_view key) {
  for (const history::GameColumn& column : history::GAME_COLUMNS) {
    if (column.key == key) {
      return history::cell_text(column, h.games[game_index], h.rolling[game_index]);
    }
  }
  ADD_FAILURE() << "no column " << key;
  return {};
}

std::string value_text(const history::SideFigures& side, Figure figure) {
  return history::estimate_texts(figure, side[figure]).value;
}

// The 25 keys of the game list, in order.
TEST(GameColumns, KeysInOrder) {
  const char* keys[] = {
      "n",        "date",         "path",        "room",           "length",
      "players",  "placement",    "points",      "rank",           "rate",
      "rounds",   "wins",         "deal_ins",    "riichi",         "calls",
      "draws",    "aborts",       "balance",     "mean_placement", "stable_rank",
      "win_rate", "deal_in_rate", "riichi_rate", "call_rate",      "total_points"};
  ASSERT_EQ(std::size(keys), history::GAME_COLUMNS.size());
  for (std::size_t i = 0; i < std::size(keys); ++i)
    EXPECT_EQ(history::GAME_COLUMNS[i].key, keys[i]);
}

// No games: an empty list, every figure absent, nothing marked.
TEST(History, NoGames) {
  const HistoryResult h =
      history::build_history(history_test::listed({}, RankForm::four_player), 100);
  EXPECT_TRUE(h.games.empty());
  EXPECT_TRUE(h.rolling.empty());
  EXPECT_EQ(h.intervals.games, 0);
  EXPECT_EQ(h.comparison.recent.games, 0);
  EXPECT_EQ(h.comparison.earlier.games, 0);
  for (std::size_t row = 0; row < history::FIGURE_COUNT; ++row) {
    const auto t = history::estimate_texts(static_cast<Figure>(row), h.intervals.rows[row]);
    EXPECT_EQ(t.value + t.low + t.high, "") << history::FIGURE_LABELS[row];
    EXPECT_FALSE(h.comparison.differs[row]);
  }
}

// One game: figures without intervals where they need two, and the game is
// all of the recent side.
TEST(History, OneGame) {
  GameRecord g = game(0, 2);
  g.path = "logs/2023010512gm-x&tw=0.mjlog";
  g.points = 15.3;
  g.rounds = 8;
  g.wins = 2;
  const HistoryResult h =
      history::build_history(history_test::listed({g}, RankForm::four_player), 100);
  ASSERT_EQ(h.games.size(), 1u);
  EXPECT_EQ(h.games[0].n, 1);
  EXPECT_EQ(cell(h, 0, "mean_placement"), "2.000");
  EXPECT_EQ(cell(h, 0, "stable_rank"), "∞");  // no last place: ∞段.00 in the overall report
  EXPECT_EQ(cell(h, 0, "win_rate"), "0.250");
  EXPECT_EQ(cell(h, 0, "total_points"), "+15.3");
  const auto placement =
      history::estimate_texts(Figure::mean_placement, h.intervals[Figure::mean_placement]);
  EXPECT_EQ(placement.value, "2.000");
  EXPECT_EQ(placement.low, "");
  const auto rank = history::estimate_texts(Figure::stable_rank, h.intervals[Figure::stable_rank]);
  EXPECT_EQ(rank.value, "∞");
  EXPECT_EQ(rank.low, "∞");
  EXPECT_EQ(rank.high, "∞");
  EXPECT_EQ(h.comparison.recent.games, 1);
  EXPECT_EQ(h.comparison.earlier.games, 0);
}

// Games of room code 8 alone: the stable rank is absent everywhere.
TEST(History, OnlyOtherLobbies) {
  const HistoryResult h = history::build_history(
      history_test::listed({game(8, 1), game(8, 4), game(8, 3)}, RankForm::four_player), 2);
  for (std::size_t i = 0; i < h.games.size(); ++i) EXPECT_EQ(cell(h, i, "stable_rank"), "");
  const auto rank = history::estimate_texts(Figure::stable_rank, h.intervals[Figure::stable_rank]);
  EXPECT_EQ(rank.value + rank.low + rank.high, "");
  EXPECT_EQ(value_text(h.intervals, Figure::mean_placement), "2.667");
}

// A window above the number of games takes every game before; the
// comparison then has no earlier side.
TEST(History, WindowAboveTheGames) {
  const HistoryResult h = history::build_history(
      history_test::listed({game(0, 1), game(0, 4), game(0, 2)}, RankForm::four_player), 500);
  EXPECT_EQ(h.window, 500);
  EXPECT_EQ(cell(h, 0, "mean_placement"), "1.000");
  EXPECT_EQ(cell(h, 1, "mean_placement"), "2.500");
  EXPECT_EQ(cell(h, 2, "mean_placement"), "2.333");
  // (90 + 45 - 30) / 1 over a weight of 15.
  EXPECT_EQ(cell(h, 2, "stable_rank"), "7.00");
  EXPECT_EQ(h.comparison.recent.games, 3);
  EXPECT_EQ(h.comparison.earlier.games, 0);
  EXPECT_EQ(value_text(h.comparison.earlier, Figure::mean_placement), "");
  EXPECT_EQ(value_text(h.comparison.recent, Figure::stable_rank), "7.00");
}

// The window slides: game n sees games n - W + 1 to n; totals run from game 1.
TEST(History, RollingTexts) {
  std::vector<GameRecord> games = {game(0, 4), game(0, 1), game(0, 3), game(1, 2)};
  const double points[] = {-20.1, 40.0, -0.06, 0.0};
  const std::int64_t rounds[] = {0, 8, 8, 4};
  for (std::size_t i = 0; i < games.size(); ++i) {
    games[i].points = points[i];
    games[i].rounds = rounds[i];
    games[i].riichi = 1;
  }
  games[0].rounds = 0;
  games[0].riichi = 0;
  const HistoryResult h =
      history::build_history(history_test::listed(games, RankForm::four_player), 2);
  const char* expected[][4] = {
      // mean_placement, stable_rank, riichi_rate, total_points
      {"4.000", "-2.00", "", "-20.1"},
      {"2.500", "4.00", "0.125", "+19.9"},
      {"2.000", "∞", "0.125", "+19.8"},  // no last place in games 2 and 3
      {"2.500", "∞", "0.167", "+19.8"},
  };
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(cell(h, i, "mean_placement"), expected[i][0]) << i;
    EXPECT_EQ(cell(h, i, "stable_rank"), expected[i][1]) << i;
    EXPECT_EQ(cell(h, i, "riichi_rate"), expected[i][2]) << i;
    EXPECT_EQ(cell(h, i, "total_points"), expected[i][3]) << i;
  }
}

// Recent games that clearly differ from the earlier ones are marked; rows
// whose intervals meet are not.
TEST(History, ComparisonMarksClearChanges) {
  std::vector<GameRecord> games;
  for (int i = 0; i < 40; ++i) {
    GameRecord g = game(0, i < 30 ? 1 : 4);  // 30 firsts, then 10 fourths
    g.rounds = 10;
    g.wins = i < 30 ? 3 : 2;
    g.calls = 3;
    g.points = i < 30 ? 50.0 + i : -30.0 - i;
    games.push_back(g);
  }
  const HistoryResult h =
      history::build_history(history_test::listed(games, RankForm::four_player), 10);
  EXPECT_EQ(h.comparison.recent.games, 10);
  EXPECT_EQ(h.comparison.earlier.games, 30);
  const auto& differs = h.comparison.differs;
  EXPECT_TRUE(differs[static_cast<std::size_t>(Figure::mean_placement)]);
  EXPECT_TRUE(differs[static_cast<std::size_t>(Figure::mean_points)]);
  // Earlier: no last place, so every resample is +∞; recent: -2.00 in every resample.
  EXPECT_TRUE(differs[static_cast<std::size_t>(Figure::stable_rank)]);
  EXPECT_FALSE(differs[static_cast<std::size_t>(Figure::win_rate)]);      // 0.300 against 0.200
  EXPECT_FALSE(differs[static_cast<std::size_t>(Figure::call_rate)]);     // the same rate
  EXPECT_FALSE(differs[static_cast<std::size_t>(Figure::deal_in_rate)]);  // none on either side
  EXPECT_EQ(value_text(h.comparison.earlier, Figure::stable_rank), "∞");
  EXPECT_EQ(value_text(h.comparison.recent, Figure::stable_rank), "-2.00");
}

// The bootstraps share the threads given: how many there are, and whether the helpers start at
// all, changes no figure.
TEST(History, FiguresDoNotDependOnTheThreads) {
  std::vector<GameRecord> games;
  for (int i = 0; i < 60; ++i) {
    GameRecord g = game(i % 3, 1 + i * 7 % 4);
    g.rounds = 8;
    g.wins = i % 3;
    g.points = 10.0 * (i % 5) - 20.0;
    games.push_back(g);
  }
  const auto side_values = [](const history::SideFigures& side) {
    std::vector<std::optional<double>> values{static_cast<double>(side.games)};
    for (const history::Estimate& row : side.rows)
      values.insert(values.end(), {row.value, row.low, row.high});
    return values;
  };
  const auto figures = [&](const history::HistoryOptions& options) {
    const HistoryResult h =
        history::build_history(history_test::listed(games, RankForm::four_player), 20, options);
    return std::vector{side_values(h.intervals), side_values(h.comparison.recent),
                       side_values(h.comparison.earlier)};
  };
  const auto one = figures({1});
  ASSERT_EQ(one[2][0], 40.0);  // the earlier games
  history::HistoryOptions no_thread{4};
  no_thread.start = [](std::function<void()>) -> std::jthread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  };
  struct Case {
    const char* name;
    history::HistoryOptions options;
  };
  const Case cases[] = {{"two threads", {2}},
                        {"five threads", {5}},
                        {"one per processor", {0}},
                        {"no helper thread", no_thread}};
  for (const Case& c : cases) EXPECT_EQ(figures(c.options), one) << c.name;
}

// The history orders the games itself, whatever order the walk gave.
TEST(History, OrdersAndNumbersTheGames) {
  GameRecord late = game(0, 1), early = game(0, 4);
  late.path = "b/2023020100x.mjlog";
  early.path = "a/z/2023010100x.mjlog";
  const HistoryResult h =
      history::build_history(history_test::listed({late, early}, RankForm::four_player), 100);
  EXPECT_EQ(h.games[0].path, early.path);
  EXPECT_EQ(cell(h, 0, "n"), "1");
  EXPECT_EQ(cell(h, 1, "n"), "2");
  EXPECT_EQ(cell(h, 0, "date"), "2023-01-01 00:00");
}

}  // namespace
