#include "history/bootstrap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

#include "estimates/splitmix.h"

namespace history {
namespace {

constexpr std::size_t ROOMS = gamelog::ROOM_CODES;
constexpr std::size_t SLOTS = 4 * ROOMS;
constexpr std::size_t TALLIES = 8;
// Outputs made at a time, for every set that reads them.
constexpr std::size_t BATCH = 512;
// Outputs below which a helper thread costs more than it brings.
constexpr std::uint64_t MIN_OUTPUTS_PER_THREAD = std::uint64_t{1} << 14;
// Stretches per thread: enough that one which starts late, or runs on a busy processor,
// leaves its share to the others, few enough that beginning and ending them costs nothing.
constexpr std::uint64_t STRETCHES_PER_THREAD = 8;
constexpr std::uint64_t MIN_STRETCH = 4096;

using SlotCounts = std::array<std::int64_t, SLOTS>;

// A game's place and room code in one small number, for the picks to count.
std::uint8_t slot_of(const GameRecord& game) {
  // Placements count from 1, so placement 3 in room 2 gives 2 * ROOMS + 2. The resampling undoes
  // this by division and remainder, which needs room codes below ROOMS.
  return static_cast<std::uint8_t>(static_cast<std::size_t>(game.placement - 1) * ROOMS +
                                   static_cast<std::size_t>(game.room_code));
}

// The stable rank of a resample that picked each slot `counts` times.
std::optional<double> stable_rank_of(const SlotCounts& counts, RankForm form) {
  Placements placements{};
  for (std::size_t slot = 0; slot < SLOTS; ++slot) {
    placements[slot / ROOMS][slot % ROOMS] = counts[slot];
  }
  return overall::stable_dan(placements, form);
}

// A set of games as the bootstrap reads it: each game's slot, and the values
// of its resamples.
struct SetResamples {
  std::vector<std::uint8_t> slots;
  ResampleValues& values;
  RankForm form;

  std::uint64_t outputs() const { return slots.size() * std::uint64_t{BOOTSTRAP_RESAMPLES}; }
};

// The picks of a resample that a stretch of the outputs began or ended inside:
// the parts of the stretches around it add up to its counts.
struct PartCounts {
  std::size_t set;
  std::size_t resample;
  SlotCounts counts;
};

// One set's resamples along a stretch of the outputs.
class StretchTally {
 public:
  StretchTally(SetResamples& set, std::size_t set_index, std::uint64_t first)
      : set_(set),
        set_index_(set_index),
        n_(set.slots.size()),
        resample_(static_cast<std::size_t>(first / n_)),
        done_(first % n_),
        whole_(done_ == 0) {}

  // The next `count` outputs of the stretch, none past the set's last resample.
  void take(const std::uint64_t* outputs, std::size_t count, std::vector<PartCounts>& parts) {
    while (count > 0) {
      const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(count, n_ - done_));
      add(outputs, step);
      outputs += step;
      count -= step;
      done_ += step;
      if (done_ == n_) end_resample(parts);
    }
  }

  // At the end of the stretch: a resample begun and not ended is a part.
  void finish(std::vector<PartCounts>& parts) const {
    if (done_ > 0) parts.push_back({set_index_, resample_, summed()});
  }

 private:
  // The picks go to TALLIES tallies in turn, so that a count's increment
  // seldom waits for the one before it: a player's games fill only a few
  // slots, and two picks of one slot in one tally wait on each other's store.
  // Their sums are the counts.
  void add(const std::uint64_t* outputs, std::size_t count) {
    const std::uint8_t* const slots = set_.slots.data();
    std::size_t i = 0;
    for (; i + TALLIES <= count; i += TALLIES) {
      for (std::size_t t = 0; t < TALLIES; ++t) {
        ++picked_[t][slots[estimates::pick(outputs[i + t], n_)]];
      }
    }
    for (; i < count; ++i) ++picked_[0][slots[estimates::pick(outputs[i], n_)]];
  }

  SlotCounts summed() const {
    SlotCounts counts{};
    for (const SlotCounts& tally : picked_) {
      for (std::size_t slot = 0; slot < SLOTS; ++slot) counts[slot] += tally[slot];
    }
    return counts;
  }

  void end_resample(std::vector<PartCounts>& parts) {
    // A resample wholly inside the stretch is this thread's alone.
    if (whole_) {
      set_.values[resample_] = stable_rank_of(summed(), set_.form);
    } else {
      parts.push_back({set_index_, resample_, summed()});
    }
    picked_ = {};
    done_ = 0;
    whole_ = true;
    ++resample_;
  }

  SetResamples& set_;
  std::size_t set_index_;
  std::uint64_t n_;
  std::size_t resample_;
  std::uint64_t done_;
  bool whole_;
  std::array<SlotCounts, TALLIES> picked_{};
};

// Every set's picks among outputs [first, last) of the stream, counting from 0.
void tally_stretch(std::span<SetResamples> sets, std::uint64_t first, std::uint64_t last,
                   std::vector<PartCounts>& parts) {
  std::vector<StretchTally> tallies;
  std::vector<std::uint64_t> ends;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const std::uint64_t end = std::min(last, sets[s].outputs());
    if (first >= end) continue;
    tallies.emplace_back(sets[s], s, first);
    ends.push_back(end);
  }
  std::array<std::uint64_t, BATCH> outputs;
  for (std::uint64_t k = first; k < last; k += BATCH) {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(BATCH, last - k));
    estimates::splitmix_outputs(BOOTSTRAP_SEED, k, {outputs.data(), count});
    for (std::size_t t = 0; t < tallies.size(); ++t) {
      if (k >= ends[t]) continue;
      tallies[t].take(outputs.data(),
                      static_cast<std::size_t>(std::min<std::uint64_t>(count, ends[t] - k)), parts);
    }
  }
  for (const StretchTally& tally : tallies) tally.finish(parts);
}

// The stretches of the outputs, which the threads take in turn, as many as each can.
class Stretches {
 public:
  Stretches(std::uint64_t total, unsigned workers)
      : total_(total), stretch_(std::max(MIN_STRETCH, total / (STRETCHES_PER_THREAD * workers))) {}

  // Tallies stretches until none is left.
  void tally_all(std::span<SetResamples> sets, std::vector<PartCounts>& parts) {
    for (;;) {
      const std::uint64_t first = next_.fetch_add(stretch_, std::memory_order_relaxed);
      if (first >= total_) return;
      tally_stretch(sets, first, std::min(total_, first + stretch_), parts);
    }
  }

 private:
  const std::uint64_t total_;
  const std::uint64_t stretch_;
  std::atomic<std::uint64_t> next_{0};
};

unsigned worker_count(unsigned threads, std::uint64_t outputs) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  const std::uint64_t useful = std::max<std::uint64_t>(1, outputs / MIN_OUTPUTS_PER_THREAD);
  return static_cast<unsigned>(std::min<std::uint64_t>(threads, useful));
}

}  // namespace

std::vector<ResampleValues> resample_stable_ranks_of(
    std::span<const std::span<const GameRecord>> sets, RankForm form, unsigned threads,
    const gamelog::ThreadStarter& start, const std::function<void()>& meanwhile) {
  std::vector<ResampleValues> values(sets.size(), ResampleValues(BOOTSTRAP_RESAMPLES));
  std::vector<SetResamples> read;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    if (sets[s].empty()) continue;
    SetResamples& set = read.emplace_back(SetResamples{{}, values[s], form});
    set.slots.reserve(sets[s].size());
    for (const GameRecord& game : sets[s]) set.slots.push_back(slot_of(game));
  }
  if (read.empty()) {
    if (meanwhile) meanwhile();
    return values;
  }

  std::uint64_t total = 0;
  for (const SetResamples& set : read) total = std::max(total, set.outputs());
  const unsigned workers = worker_count(threads, total);
  Stretches stretches(total, workers);
  // Each thread's parts and failure, written on its own thread only; outlive the helpers.
  std::vector<std::vector<PartCounts>> parts(workers);
  std::vector<std::exception_ptr> failures(workers);
  {
    std::vector<std::jthread> helpers;
    for (unsigned worker = 1; worker < workers; ++worker) {
      try {
        helpers.push_back(start([&read, &stretches, &parts, &failures, worker] {
          try {
            stretches.tally_all(read, parts[worker]);
          } catch (...) {
            failures[worker] = std::current_exception();
          }
        }));
      } catch (const std::system_error&) {
        // No thread to be had: the others take its stretches.
        break;
      }
    }
    if (meanwhile) meanwhile();
    stretches.tally_all(read, parts[0]);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }

  // The resamples that stretches began or ended inside, from their parts.
  std::map<std::pair<std::size_t, std::size_t>, SlotCounts> parted;
  for (const std::vector<PartCounts>& thread_parts : parts) {
    for (const PartCounts& part : thread_parts) {
      SlotCounts& counts = parted.try_emplace({part.set, part.resample}).first->second;
      for (std::size_t slot = 0; slot < SLOTS; ++slot) counts[slot] += part.counts[slot];
    }
  }
  for (const auto& [resample, counts] : parted) {
    read[resample.first].values[resample.second] = stable_rank_of(counts, form);
  }
  return values;
}

ResampleValues resample_stable_ranks(std::span<const GameRecord> games, RankForm form,
                                     unsigned threads, const gamelog::ThreadStarter& start) {
  const std::span<const GameRecord> sets[] = {games};
  return std::move(resample_stable_ranks_of(sets, form, threads, start).front());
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
  // With 2000 values kept, low is 50 and high is 1949; adding 39 makes the second division round
  // up. A single value gives index 0 for both ends.
  const std::size_t low = count / 40;
  const std::size_t high = (39 * count + 39) / 40 - 1;
  return {kept[low], kept[high]};
}

IntervalEnds stable_rank_interval(std::span<const GameRecord> games, RankForm form,
                                  unsigned threads) {
  if (games.empty()) return {};
  return percentile_ends(resample_stable_ranks(games, form, threads));
}

std::vector<IntervalEnds> stable_rank_intervals(std::span<const std::span<const GameRecord>> sets,
                                                RankForm form, unsigned threads,
                                                const gamelog::ThreadStarter& start,
                                                const std::function<void()>& meanwhile) {
  std::vector<IntervalEnds> ends(sets.size());
  const std::vector<ResampleValues> values =
      resample_stable_ranks_of(sets, form, threads, start, meanwhile);
  for (std::size_t s = 0; s < sets.size(); ++s) {
    if (!sets[s].empty()) ends[s] = percentile_ends(values[s]);
  }
  return ends;
}

}  // namespace history
