// Shanten and waits over random hands, as hands per second, and the building of the tables
// behind them (their size is the "table_bytes" counter).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "replay/group_table.h"
#include "replay/shanten.h"

namespace {

using replay::TileCounts;

// The count is finite because the timed loops cycle through a prepared set, so drawing hands never
// enters the measurement.
constexpr std::size_t HANDS = 1 << 14;
constexpr int WALL_TILES = 136;

// Hands of `tiles` tiles drawn from a shuffled wall.
std::vector<TileCounts> drawn_hands(int tiles) {
  // Seeding with the hand size makes the hands repeatable: both 13-tile benchmarks get the same
  // set, while the 14-tile one gets another.
  std::mt19937_64 random(tiles);
  std::array<int, WALL_TILES> wall;
  std::iota(wall.begin(), wall.end(), 0);
  std::vector<TileCounts> hands(HANDS);
  for (TileCounts& hand : hands) {
    // Taking the front of a shuffled wall draws without replacement, so no wall tile appears twice
    // in a hand.
    std::shuffle(wall.begin(), wall.end(), random);
    hand = {};
    for (int i = 0; i < tiles; ++i) ++hand[replay::kind_of(wall[i])];
  }
  return hands;
}

// Tenpai hands: four random runs or triplets and a pair, one tile taken out.
std::vector<TileCounts> tenpai_hands() {
  std::mt19937_64 random(0);
  std::uniform_int_distribution<int> any_kind(0, replay::KIND_COUNT - 1);
  std::vector<TileCounts> hands;
  while (hands.size() < HANDS) {
    TileCounts hand{};
    for (int set = 0; set < 4; ++set) {
      const int k = any_kind(random);
      // A run may start only at positions 0 to 6 of a suit, so that k + 2 stays inside it; a start
      // at 6 ends at 8. Other kinds always become triplets.
      if (k < replay::FIRST_HONOUR && k % replay::SUIT_LENGTH < 7 && random() % 2 == 0) {
        ++hand[k], ++hand[k + 1], ++hand[k + 2];
      } else {
        hand[k] += 3;
      }
    }
    hand[any_kind(random)] += 2;
    int out = static_cast<int>(random() % 14);
    for (auto& n : hand) {
      if (out >= 0 && out < n) --n;
      out -= n;
    }
    // Sets are drawn independently, so kinds can pile up: two triplets of one kind put six there.
    // Such a hand is dropped and the loop draws another.
    if (*std::max_element(hand.begin(), hand.end()) <= 4) hands.push_back(hand);
  }
  return hands;
}

// Each iteration measures one hand, so the iteration count is also the item count. The hands must
// not be empty, since hands[0] is read and the index wraps by their size.
template <class Measure>
void measure_hands(benchmark::State& state, const std::vector<TileCounts>& hands, Measure measure) {
  benchmark::DoNotOptimize(measure(hands[0]));  // builds the tables before timing
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(measure(hands[i]));
    i = (i + 1) % hands.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_Shanten13(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count.
  static const std::vector<TileCounts> hands = drawn_hands(13);
  measure_hands(state, hands, [](const TileCounts& hand) { return replay::shanten(hand, 0); });
}
BENCHMARK(BM_Shanten13);

void BM_Shanten14(benchmark::State& state) {
  static const std::vector<TileCounts> hands = drawn_hands(14);
  measure_hands(state, hands, [](const TileCounts& hand) { return replay::shanten(hand, 0); });
}
BENCHMARK(BM_Shanten14);

void BM_Waits13(benchmark::State& state) {
  static const std::vector<TileCounts> hands = drawn_hands(13);
  measure_hands(state, hands, [](const TileCounts& hand) { return replay::waits(hand, 0); });
}
BENCHMARK(BM_Waits13);

void BM_WaitsTenpai(benchmark::State& state) {
  static const std::vector<TileCounts> hands = tenpai_hands();
  measure_hands(state, hands, [](const TileCounts& hand) { return replay::waits(hand, 0); });
}
BENCHMARK(BM_WaitsTenpai);

void BM_BuildTables(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Fresh local tables make every iteration pay for construction, and for destruction at the end
    // of the body.
    const replay::detail::SuitTable suits;
    const replay::detail::HonourTable honours;
    bytes = suits.bytes() + honours.bytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["table_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
