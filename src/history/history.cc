/*
 * Assembles the whole history from an ordered game list: rolling figures, intervals over all
 * games, and the recent games set against the earlier ones. The intervals come before the
 * comparison, which reuses them when every game is recent.
 */
#include "history/history.h"

#include <algorithm>
#include <utility>

namespace history {

std::int64_t window_from(std::int64_t window) {
  return std::max<std::int64_t>(window, 1);
}

Comparison compare_recent(std::span<const GameRecord> games, std::int64_t window, RankForm form,
                          const SideFigures& whole, unsigned threads) {
  const auto count = static_cast<std::int64_t>(games.size());
  // The window is capped at the number of games, so this cannot go negative: 250 games with window
  // 100 leave 150 earlier ones, with window 300 none.
  const auto earlier = static_cast<std::size_t>(count - std::min(window_from(window), count));
  Comparison comparison;
  // Reusing `whole` spares a second bootstrap over the same games.
  comparison.recent = earlier == 0 ? whole : side_figures(games.subspan(earlier), form, threads);
  comparison.earlier = side_figures(games.first(earlier), form, threads);
  for (std::size_t row = 0; row < FIGURE_COUNT; ++row) {
    comparison.differs[row] =
        intervals_disjoint(comparison.recent.rows[row], comparison.earlier.rows[row]);
  }
  return comparison;
}

HistoryResult build_history(GameList list, std::int64_t window, const HistoryOptions& options) {
  HistoryResult result;
  result.window = window_from(window);
  result.form = list.form;
  result.games = std::move(list.games);
  // The span is taken after the move, so that it views the games where they now live.
  const std::span<const GameRecord> all(result.games);
  result.rolling = rolling_figures(all, result.window, result.form);
  result.intervals = side_figures(all, result.form, options.threads);
  result.comparison =
      compare_recent(all, result.window, result.form, result.intervals, options.threads);
  return result;
}

}  // namespace history
