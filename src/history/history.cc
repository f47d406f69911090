#include "history/history.h"

#include <algorithm>
#include <utility>

namespace history {

std::int64_t window_from(std::int64_t window) {
  return std::max<std::int64_t>(window, 1);
}

namespace {

std::size_t earlier_count(std::span<const GameRecord> games, std::int64_t window) {
  const auto count = static_cast<std::int64_t>(games.size());
  return static_cast<std::size_t>(count - std::min(window_from(window), count));
}

Comparison compared(SideFigures recent, SideFigures earlier) {
  Comparison comparison{std::move(recent), std::move(earlier), {}};
  for (std::size_t row = 0; row < FIGURE_COUNT; ++row) {
    comparison.differs[row] =
        intervals_disjoint(comparison.recent.rows[row], comparison.earlier.rows[row]);
  }
  return comparison;
}

// The figures of the recent and the earlier games, with the intervals of their stable ranks.
Comparison compared_sides(std::span<const GameRecord> games, std::size_t earlier, RankForm form,
                          const SideFigures& whole, const IntervalEnds& earlier_ends,
                          const IntervalEnds& recent_ends) {
  const std::span<const GameRecord> earlier_games = games.first(earlier);
  SideFigures recent =
      earlier == 0 ? whole : side_figures(games.subspan(earlier), form, recent_ends);
  return compared(std::move(recent), side_figures(earlier_games, form, earlier_ends));
}

}  // namespace

Comparison compare_recent(std::span<const GameRecord> games, std::int64_t window, RankForm form,
                          const SideFigures& whole, unsigned threads) {
  const std::size_t earlier = earlier_count(games, window);
  // Every game recent: the recent side is the whole selection, whose figures are given.
  const std::span<const GameRecord> recent =
      earlier == 0 ? std::span<const GameRecord>() : games.subspan(earlier);
  const std::span<const GameRecord> sets[] = {games.first(earlier), recent};
  const std::vector<IntervalEnds> ends = stable_rank_intervals(sets, form, threads);
  return compared_sides(games, earlier, form, whole, ends[0], ends[1]);
}

HistoryResult build_history(GameList list, std::int64_t window, const HistoryOptions& options) {
  HistoryResult result;
  result.window = window_from(window);
  result.form = list.form;
  result.games = std::move(list.games);
  const std::span<const GameRecord> all(result.games);

  // The three bootstraps read the same stream of outputs: each output is made once for all
  // three. The rolling figures, which they do not need, are found while the helpers begin.
  const std::size_t earlier = earlier_count(all, result.window);
  const std::span<const GameRecord> recent =
      earlier == 0 ? std::span<const GameRecord>() : all.subspan(earlier);
  const std::span<const GameRecord> sets[] = {all, all.first(earlier), recent};
  const std::function<void()> meanwhile = [&options, &result, all] {
    result.rolling = rolling_figures(all, result.window, result.form);
    if (options.meanwhile) options.meanwhile(result);
  };
  const std::vector<IntervalEnds> ends =
      stable_rank_intervals(sets, result.form, options.threads, options.start, meanwhile);
  result.intervals = side_figures(all, result.form, ends[0]);
  result.comparison = compared_sides(all, earlier, result.form, result.intervals, ends[1], ends[2]);
  return result;
}

}  // namespace history
