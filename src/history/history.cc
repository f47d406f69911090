#include "history/history.h"

#include <algorithm>
#include <span>
#include <utility>

namespace history {

HistoryResult build_history(std::vector<GameRecord> games, std::int64_t window, RankForm form,
                            const HistoryOptions& options) {
  HistoryResult result;
  result.window = std::max<std::int64_t>(window, 1);
  result.form = form;
  order_games(games);
  result.games = std::move(games);
  const std::span<const GameRecord> all(result.games);

  result.rolling = rolling_figures(all, result.window, form);
  result.intervals = side_figures(all, form, options.threads);

  const auto count = static_cast<std::int64_t>(all.size());
  const auto earlier = static_cast<std::size_t>(count - std::min(result.window, count));
  Comparison& comparison = result.comparison;
  // With every game recent, the recent side is the whole selection.
  comparison.recent =
      earlier == 0 ? result.intervals : side_figures(all.subspan(earlier), form, options.threads);
  comparison.earlier = side_figures(all.first(earlier), form, options.threads);
  for (std::size_t row = 0; row < FIGURE_COUNT; ++row) {
    comparison.differs[row] =
        intervals_disjoint(comparison.recent.rows[row], comparison.earlier.rows[row]);
  }
  return result;
}

}  // namespace history
