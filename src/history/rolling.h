// Rolling figures: each game's figures over the window of games ending with it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/placements.h"
#include "history/record.h"

namespace history {

// The figures of game n over games max(1, n - W + 1) to n.
struct RollingFigures {
  double mean_placement = 0.0;
  std::optional<double> stable_rank;  // +∞ without a last place; nothing as "---"
  // Over the window's rounds; nothing without a round.
  std::optional<double> win_rate, deal_in_rate, riichi_rate, call_rate;
  std::optional<double> draw_rate;  // exhaustive and abortive draws; drawn, not listed
  double total_points = 0.0;        // points of games 1 to n, added in order
};

// The window sizes that the window offers, and the one it starts with.
inline constexpr std::int64_t WINDOW_CHOICES[] = {20, 50, 100, 200, 500};
inline constexpr std::int64_t DEFAULT_WINDOW = 100;

// The figures of every game, in the order of `games`, in one pass: the
// window's sums grow by the game that enters and shrink by the one that
// leaves. `window` counts from 1; a window above the number of games takes
// every game before.
std::vector<RollingFigures> rolling_figures(std::span<const GameRecord> games, std::int64_t window,
                                            RankForm form);

}  // namespace history
