#include "history/history.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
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

unsigned thread_count(unsigned threads) {
  return threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

Comparison compare_recent(std::span<const GameRecord> games, std::int64_t window, RankForm form,
                          const SideFigures& whole, unsigned threads) {
  const std::size_t earlier = earlier_count(games, window);
  SideFigures recent = earlier == 0 ? whole : side_figures(games.subspan(earlier), form, threads);
  return compared(std::move(recent), side_figures(games.first(earlier), form, threads));
}

HistoryResult build_history(GameList list, std::int64_t window, const HistoryOptions& options) {
  HistoryResult result;
  result.window = window_from(window);
  result.form = list.form;
  result.games = std::move(list.games);
  const std::span<const GameRecord> all(result.games);
  result.rolling = rolling_figures(all, result.window, result.form);

  // The whole selection's bootstrap and the earlier games', the two large ones, run at once,
  // each on its share of the threads, rather than one after the other each on all of them.
  const std::size_t earlier = earlier_count(all, result.window);
  const unsigned threads = thread_count(options.threads);
  const auto earlier_side = [&](unsigned share) {
    return side_figures(all.first(earlier), result.form, share);
  };
  SideFigures earlier_figures;
  std::exception_ptr earlier_failure;  // written on the helper only; outlives it
  unsigned own_share = threads;
  {
    std::jthread helper;
    if (threads > 1) {
      try {
        helper = options.start([&, share = threads / 2] {
          try {
            earlier_figures = earlier_side(share);
          } catch (...) {
            earlier_failure = std::current_exception();
          }
        });
        own_share = threads - threads / 2;
      } catch (const std::system_error&) {
        // No thread to be had: the earlier games follow on this one.
      }
    }
    result.intervals = side_figures(all, result.form, own_share);
    if (!helper.joinable()) earlier_figures = earlier_side(threads);
  }
  if (earlier_failure) std::rethrow_exception(earlier_failure);
  SideFigures recent =
      earlier == 0 ? result.intervals : side_figures(all.subspan(earlier), result.form, threads);
  result.comparison = compared(std::move(recent), std::move(earlier_figures));
  return result;
}

}  // namespace history
