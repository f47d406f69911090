#include "history/bootstrap.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>
#include <thread>

#include "estimates/splitmix.h"

namespace history {
namespace {

constexpr std::size_t ROOMS = gamelog::ROOM_CODES;
constexpr std::size_t SLOTS = 4 * ROOMS;
constexpr std::size_t TALLIES = 4;

// A game's place and room code in one small number, for the picks to count.
std::uint8_t slot_of(const GameRecord& game) {
  return static_cast<std::uint8_t>(static_cast<std::size_t>(game.placement - 1) * ROOMS +
                                   static_cast<std::size_t>(game.room_code));
}

// The stable ranks of resamples [first, last).
void resample_range(std::span<const std::uint8_t> slots, RankForm form, std::size_t first,
                    std::size_t last, std::span<std::optional<double>> out) {
  const std::uint64_t n = slots.size();
  for (std::size_t b = first; b < last; ++b) {
    estimates::SplitMix64 random = estimates::SplitMix64::skipped(BOOTSTRAP_SEED, b * n);
    // The picks go to four tallies in turn, so that a count's increment does
    // not wait for the one before it; their sums are the counts.
    std::array<std::array<std::int64_t, SLOTS>, TALLIES> picked{};
    std::uint64_t i = 0;
    for (; i + TALLIES <= n; i += TALLIES) {
      for (std::array<std::int64_t, SLOTS>& tally : picked) {
        ++tally[slots[estimates::pick(random.next(), n)]];
      }
    }
    for (; i < n; ++i) ++picked[0][slots[estimates::pick(random.next(), n)]];
    Placements placements{};
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
      std::int64_t count = 0;
      for (const std::array<std::int64_t, SLOTS>& tally : picked) count += tally[slot];
      placements[slot / ROOMS][slot % ROOMS] = count;
    }
    out[b] = overall::stable_dan(placements, form);
  }
}

unsigned worker_count(unsigned threads) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  return std::min<unsigned>(threads, BOOTSTRAP_RESAMPLES);
}

}  // namespace

std::vector<std::optional<double>> resample_stable_ranks(std::span<const GameRecord> games,
                                                         RankForm form, unsigned threads,
                                                         const gamelog::ThreadStarter& start) {
  std::vector<std::optional<double>> values(BOOTSTRAP_RESAMPLES);
  if (games.empty()) return values;
  std::vector<std::uint8_t> slots;
  slots.reserve(games.size());
  for (const GameRecord& game : games) {
    slots.push_back(slot_of(game));
  }

  const unsigned workers = worker_count(threads);
  const auto range_of = [&](unsigned worker) { return BOOTSTRAP_RESAMPLES * worker / workers; };
  // Each helper's failure, written on its own thread only; outlives the helpers.
  std::vector<std::exception_ptr> failures(workers);
  {
    std::vector<std::jthread> helpers;
    for (unsigned worker = 1; worker < workers; ++worker) {
      const std::size_t first = range_of(worker);
      const std::size_t last = range_of(worker + 1);
      try {
        helpers.push_back(start([&slots, &values, &failures, form, worker, first, last] {
          try {
            resample_range(slots, form, first, last, values);
          } catch (...) {
            failures[worker] = std::current_exception();
          }
        }));
      } catch (const std::system_error&) {
        // No thread to be had: this one does that share too.
        resample_range(slots, form, first, last, values);
      }
    }
    resample_range(slots, form, 0, range_of(1), values);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return values;
}

IntervalEnds percentile_ends(std::span<const std::optional<double>> values) {
  std::vector<double> kept;
  kept.reserve(values.size());
  for (const std::optional<double>& value : values) {
    if (value) kept.push_back(*value);
  }
  if (kept.empty()) return {};
  std::sort(kept.begin(), kept.end());
  const std::size_t count = kept.size();
  const std::size_t low = count / 40;
  const std::size_t high = (39 * count + 39) / 40 - 1;
  return {kept[low], kept[high]};
}

IntervalEnds stable_rank_interval(std::span<const GameRecord> games, RankForm form,
                                  unsigned threads) {
  if (games.empty()) return {};
  return percentile_ends(resample_stable_ranks(games, form, threads));
}

}  // namespace history
