// The history (成績推移) of a run: the games in order with their rolling
// figures, the intervals of the whole selection, and the recent games
// compared with those before them. The window draws it; the command-line
// report prints it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "history/intervals.h"
#include "history/record.h"
#include "history/rolling.h"
#include "history/stable_rank.h"

namespace history {

// The last min(W, N) games against the games before them.
struct Comparison {
  SideFigures recent;
  SideFigures earlier;                       // no games, and no figures, when every game is recent
  std::array<bool, FIGURE_COUNT> differs{};  // the two intervals of the row are disjoint
};

struct HistoryResult {
  std::int64_t window = DEFAULT_WINDOW;
  RankForm form = RankForm::four_player;
  std::vector<GameRecord> games;        // in game-number order
  std::vector<RollingFigures> rolling;  // one per game, in the same order
  SideFigures intervals;                // over every game
  Comparison comparison;
};

struct HistoryOptions {
  unsigned threads = 0;  // for the bootstraps; 0: one per processor
};

// Orders and numbers `games` and works out everything else. `window` counts
// from 1 (a smaller value is taken as 1).
HistoryResult build_history(std::vector<GameRecord> games, std::int64_t window, RankForm form,
                            const HistoryOptions& options = {});

}  // namespace history
