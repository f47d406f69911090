// The history's own work over 50,000 games, without files: the rolling
// figures, the bootstraps and the whole model, and the game list as CSV and
// JSON. The window opens on the model, so building it has to stay well
// below half a second.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "history/bootstrap.h"
#include "history/csv.h"
#include "history/history.h"
#include "history/json.h"
#include "history/rolling.h"

namespace {

constexpr std::size_t GAMES = 50000;

std::string two_digits(std::size_t value) {
  std::string text = value < 10 ? "0" : "";
  text += std::to_string(value);
  return text;
}

// Games of a player in the upper rooms, with plausible counts and the
// client's file names under one folder per month.
std::vector<history::GameRecord> sample_games() {
  std::mt19937_64 random(1);
  std::vector<history::GameRecord> games;
  games.reserve(GAMES);
  for (std::size_t i = 0; i < GAMES; ++i) {
    history::GameRecord g;
    g.room_code = static_cast<int>(random() % 100 < 3 ? 8 : random() % 6);
    g.placement = 1 + static_cast<int>(random() % 4);
    g.points = static_cast<double>(static_cast<int>(random() % 1201) - 600) / 10.0;
    g.rank_index = 13 + static_cast<std::int64_t>(random() % 4);
    g.rate = 1800.0 + static_cast<double>(random() % 40000) / 100.0;
    g.rounds = 8 + static_cast<std::int64_t>(random() % 6);
    g.wins = static_cast<std::int64_t>(random() % 4);
    g.deal_ins = static_cast<std::int64_t>(random() % 3);
    g.riichi = static_cast<std::int64_t>(random() % 4);
    g.calls = static_cast<std::int64_t>(random() % 5);
    g.draws = static_cast<std::int64_t>(random() % 3);
    g.aborts = static_cast<std::int64_t>(random() % 2);
    g.balance = static_cast<std::int64_t>(random() % 40001) - 20000;
    // Twenty games a day from 2015 on, months of 28 days, hours 00 to 13.
    const std::size_t day = i / 20;
    const std::string year = std::to_string(2015 + day / 336);
    const std::string month = two_digits(1 + day / 28 % 12);
    const std::string date = year + month + two_digits(1 + day % 28) + two_digits(i % 14);
    g.path = "/home/player/Documents/My Tenhou/log/" + year + month + "/" + date + "gm-0029-0000-" +
             std::to_string(100000 + i) + "&tw=" + std::to_string(i % 4) + ".mjlog";
    games.push_back(std::move(g));
  }
  return games;
}

const std::vector<history::GameRecord>& ordered_games() {
  static const std::vector<history::GameRecord> games = [] {
    std::vector<history::GameRecord> all = sample_games();
    history::order_games(all);
    return all;
  }();
  return games;
}

history::GameList games_listed() {
  return {history::RankForm::four_player, ordered_games()};
}

void BM_Rolling(benchmark::State& state) {
  const auto& games = ordered_games();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        history::rolling_figures(games, state.range(0), history::RankForm::four_player));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * games.size()));
}
BENCHMARK(BM_Rolling)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// One bootstrap interval over every game: 2000 resamples of 50,000 picks.
// The argument is the number of threads.
void BM_Bootstrap(benchmark::State& state) {
  const auto& games = ordered_games();
  for (auto _ : state) {
    benchmark::DoNotOptimize(history::stable_rank_interval(games, history::RankForm::four_player,
                                                           static_cast<unsigned>(state.range(0))));
  }
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * games.size() * history::BOOTSTRAP_RESAMPLES));
}
BENCHMARK(BM_Bootstrap)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole model from the games in order, as the walk leaves them: rolling
// figures, the intervals of all games and both sides of the comparison.
void BM_BuildHistory(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        history::build_history(games_listed(), 100, {static_cast<unsigned>(state.range(0))}));
  }
}

// The order of the games as the walk leaves them to the history.
void BM_OrderGames(benchmark::State& state) {
  const std::vector<history::GameRecord> games = sample_games();
  for (auto _ : state) {
    std::vector<history::GameRecord> copy = games;
    history::order_games(copy);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_OrderGames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildHistory)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GamesCsv(benchmark::State& state) {
  const history::HistoryResult h = history::build_history(games_listed(), 100);
  for (auto _ : state) benchmark::DoNotOptimize(history::games_csv(h.games, h.rolling));
}
BENCHMARK(BM_GamesCsv)->Unit(benchmark::kMillisecond);

void BM_HistoryJson(benchmark::State& state) {
  const history::HistoryResult h = history::build_history(games_listed(), 100);
  for (auto _ : state) {
    std::ostringstream out;
    history::write_history_json(out, h);
    benchmark::DoNotOptimize(out.str());
  }
}
BENCHMARK(BM_HistoryJson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
