// The history (成績推移) of a run: the games in order with their rolling
// figures, the intervals of the whole selection, and the recent games
// compared with those before them. The window draws it; the command-line
// report prints it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "gamelog/thread_start.h"
#include "history/aggregation.h"
#include "history/intervals.h"
#include "history/record.h"
#include "history/rolling.h"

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

// The window as the figures take it: from 1 on.
std::int64_t window_from(std::int64_t window);

// The comparison of the last min(`window`, N) of `games` with those before
// them. `whole` holds the figures of all of `games`, which are the recent
// side's when every game is recent. `threads` as for the bootstrap.
Comparison compare_recent(std::span<const GameRecord> games, std::int64_t window, RankForm form,
                          const SideFigures& whole, unsigned threads = 0);

struct HistoryOptions {
  unsigned threads = 0;  // for the bootstraps; 0: one per processor
  // Starts the bootstraps' helper threads; when it cannot, the calling thread does their share.
  // The figures are the same either way.
  gamelog::ThreadStarter start = gamelog::start_thread;
  // Given the history with its games and rolling figures, and nothing else yet: runs on the
  // calling thread while the helpers bootstrap the intervals, for what needs no interval,
  // such as writing the game list.
  std::function<void(const HistoryResult&)> meanwhile{};
};

// Everything over the games of `list`, which are in history order already.
// `window` counts from 1 (a smaller value is taken as 1).
HistoryResult build_history(GameList list, std::int64_t window, const HistoryOptions& options = {});

}  // namespace history
