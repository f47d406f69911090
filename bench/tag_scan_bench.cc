// The per-game steps of a run, without files: the tag scan, the two
// aggregations' scans, the replay's reading of every tag's event and the two
// replaying methods' steps, over the text of one generated game of ordinary size.
// Throughput is the game's text bytes per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/game.h"
#include "gamelog/records.h"
#include "gamelog/tags.h"
#include "gamelog/walk.h"
#include "hands/tally.h"
#include "loggen/loggen.h"
#include "overall/scan.h"
#include "replay/events.h"
#include "situations/game.h"

namespace {

// The first game of the default generator options, as the walk would hand it over.
struct SampleGame {
  // Both strings must be complete before `input` is built and must stay unchanged afterwards.
  std::string path_text;
  std::string text;
  gamelog::GameInput input;
  gamelog::PlayerFilter players_filter = gamelog::PlayerFilter::four;

  // Renders game 0, then reads the seat from its file name and the type bits and lobby from its
  // text. A value that is not found counts as 0.
  SampleGame() {
    const loggen::Options options;
    const loggen::Game game = loggen::make_game(options, 0);
    path_text = game.file_name;
    text = loggen::render_log(game);
    const int seat = gamelog::seat_from_path(path_text).value_or(0);
    const std::int32_t type_bits = gamelog::find_type_bits(text).value_or(0);
    const std::int32_t lobby = gamelog::find_lobby(text).value_or(0);
    // Takes the members, not the local `game`, which is gone when the constructor returns.
    input = gamelog::make_game_input(path_text, seat, text, type_bits, lobby);
    // The filter follows the game's own type bits, so the scans get a filter that fits its player
    // count.
    players_filter = gamelog::is_three_player(type_bits) ? gamelog::PlayerFilter::three
                                                         : gamelog::PlayerFilter::four;
  }
  // `input` points into the strings above.
  SampleGame(const SampleGame&) = delete;
  // A copy's `input` would still point into the strings of the object it was copied from.
  SampleGame& operator=(const SampleGame&) = delete;
};

// Built on the first call and then shared. Each benchmark calls it before its loop, so generating
// the game is not timed.
const SampleGame& sample() {
  static const SampleGame game;
  return game;
}

// Call it after the timing loop, when the iteration count is final: 10 iterations over a
// 50,000-byte text count as 500,000 bytes.
void count_text(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(sample().text.size()));
  state.counters["text_bytes"] = static_cast<double>(sample().text.size());
}

void BM_ForEachTag(benchmark::State& state) {
  const std::string& text = sample().text;
  std::size_t tags = 0;
  for (auto _ : state) {
    // Starts again in each iteration, so the counter shows the tags of one game: three passes over
    // 700 tags report 700, not 2100.
    tags = 0;
    gamelog::for_each_tag(text, [&tags](const gamelog::Tag& tag) {
      // Keeps the compiler from dropping the work on a tag whose text is otherwise unused.
      benchmark::DoNotOptimize(tag.text.data());
      ++tags;
    });
    benchmark::DoNotOptimize(tags);
  }
  count_text(state);
  state.counters["tags"] = static_cast<double>(tags);
}
BENCHMARK(BM_ForEachTag);

void BM_OverallScanGame(benchmark::State& state) {
  const SampleGame& game = sample();
  for (auto _ : state) {
    // Created inside the loop, so building and destroying the result is part of the measured time.
    overall::GameResult result = overall::scan_game(game.input, game.players_filter);
    benchmark::DoNotOptimize(result);
  }
  count_text(state);
}
BENCHMARK(BM_OverallScanGame);

void BM_HandsTallyGame(benchmark::State& state) {
  const SampleGame& game = sample();
  for (auto _ : state) {
    hands::GameResult result = hands::tally_game(game.input);
    benchmark::DoNotOptimize(result);
  }
  count_text(state);
}
BENCHMARK(BM_HandsTallyGame);

// The time includes the tag scan itself; compare with BM_ForEachTag to see what reading the events
// adds.
void BM_ReadEvents(benchmark::State& state) {
  const std::string& text = sample().text;
  for (auto _ : state) {
    gamelog::for_each_tag(text, [](const gamelog::Tag& tag) {
      const replay::Event event = replay::read_event(tag);
      benchmark::DoNotOptimize(event);
    });
  }
  count_text(state);
}
BENCHMARK(BM_ReadEvents);

void BM_AnalysisGame(benchmark::State& state) {
  const SampleGame& game = sample();
  for (auto _ : state) {
    analysis::GameResult result = analysis::analyse_game(game.input, game.players_filter);
    benchmark::DoNotOptimize(result);
  }
  count_text(state);
}
BENCHMARK(BM_AnalysisGame);

void BM_SituationsGame(benchmark::State& state) {
  const SampleGame& game = sample();
  for (auto _ : state) {
    situations::GameResult result = situations::analyse_game(game.input, game.players_filter);
    benchmark::DoNotOptimize(result);
  }
  count_text(state);
}
BENCHMARK(BM_SituationsGame);

}  // namespace

BENCHMARK_MAIN();
