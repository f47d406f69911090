// The figures of a set of games with their 95 % intervals.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "history/bootstrap.h"
#include "history/placements.h"
#include "history/record.h"

namespace history {

// The rows of the interval and comparison tables, in their order.
enum class Figure {
  mean_placement,
  stable_rank,
  win_rate,
  deal_in_rate,
  riichi_rate,
  call_rate,
  draw_rate,  // exhaustive and abortive draws
  mean_points,
};
inline constexpr std::size_t FIGURE_COUNT = 8;

// A figure and the ends of its interval; each may be absent. Only the stable
// rank takes +∞.
struct Estimate {
  std::optional<double> value, low, high;
  bool has_interval() const { return low && high; }
};

// The mean of `values` with its 95 % interval; the ends need two values or more.
Estimate mean_estimate(std::span<const double> values);

// count / rounds with its Wilson score interval. No figure without a round;
// no interval for a count outside 0 to the rounds, which only a damaged log
// can give.
Estimate rate_estimate(std::int64_t count, std::int64_t rounds);

struct SideFigures {
  std::int64_t games = 0;
  std::array<Estimate, FIGURE_COUNT> rows;
  const Estimate& operator[](Figure figure) const { return rows[static_cast<std::size_t>(figure)]; }
};

// Every row over `games`; the stable rank's interval by the bootstrap.
// `threads` as for the bootstrap.
SideFigures side_figures(std::span<const GameRecord> games, RankForm form, unsigned threads = 0);

// Every row over `games`, with the stable rank's interval that the bootstrap
// of those games gave.
SideFigures side_figures(std::span<const GameRecord> games, RankForm form,
                         const IntervalEnds& rank_ends);

// Both intervals exist and one lies wholly above the other: the closed ends
// compared as doubles, +∞ included.
bool intervals_disjoint(const Estimate& a, const Estimate& b);

}  // namespace history
