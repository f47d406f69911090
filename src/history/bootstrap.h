// The interval of the stable rank: a bootstrap of the games, reproducible to
// the digit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "gamelog/thread_start.h"
#include "history/placements.h"
#include "history/record.h"

namespace history {

inline constexpr std::uint64_t BOOTSTRAP_SEED = 0x4841494E45524941;
inline constexpr std::size_t BOOTSTRAP_RESAMPLES = 2000;

using ResampleValues = std::vector<std::optional<double>>;

// The stable rank of each resample b from 0: the n games picked by outputs
// b·n + 1 to b·n + n of a SplitMix64 seeded with BOOTSTRAP_SEED, each output
// x picking game ⌊x·n / 2^64⌋. Nothing for a resample that shows "---", +∞
// for one without a last place. `threads` 0 means one per processor; the
// values never depend on it, nor on how many of them `start` could start
// (the threads that run share the work of those that could not). What fails
// on a helper thread is thrown here, on the calling thread, once all have
// ended.
ResampleValues resample_stable_ranks(std::span<const GameRecord> games, RankForm form,
                                     unsigned threads = 0,
                                     const gamelog::ThreadStarter& start = gamelog::start_thread);

// The resamples of several sets of games, each set's as resample_stable_ranks
// gives them. Every set reads the same outputs from the first on, so each
// output is made once for all of them. `meanwhile`, when given, runs on the
// calling thread once the helpers have started, before this thread takes
// its share of the work.
std::vector<ResampleValues> resample_stable_ranks_of(
    std::span<const std::span<const GameRecord>> sets, RankForm form, unsigned threads = 0,
    const gamelog::ThreadStarter& start = gamelog::start_thread,
    const std::function<void()>& meanwhile = {});

struct IntervalEnds {
  std::optional<double> low, high;
};

// The 2.5 % and 97.5 % ends of the resamples' values, those left out
// ("---") not counted: of the B' values kept, in ascending order, those at
// indices ⌊B'/40⌋ and ⌈39·B'/40⌉ - 1; nothing when none was kept.
IntervalEnds percentile_ends(std::span<const std::optional<double>> values);

// The bootstrap interval of the stable rank of `games`; nothing without games.
IntervalEnds stable_rank_interval(std::span<const GameRecord> games, RankForm form,
                                  unsigned threads = 0);

// The bootstrap intervals of several sets of games at once, in their order;
// `meanwhile` as for resample_stable_ranks_of.
std::vector<IntervalEnds> stable_rank_intervals(
    std::span<const std::span<const GameRecord>> sets, RankForm form, unsigned threads = 0,
    const gamelog::ThreadStarter& start = gamelog::start_thread,
    const std::function<void()>& meanwhile = {});

}  // namespace history
