// haineria-history-window [--repeat N] FOLDER
//
// The history window's own time: runs the history's walk over FOLDER once
// (default filters, timed apart), then opens the real history window over
// its games and measures until it has been laid out and painted with its
// charts, and then until the interval and comparison tables have their
// figures. Prints "walk MS" once, then "open MS" and "figures MS" per round.
//
// Without a display it sets QT_QPA_PLATFORM=offscreen.
#include "gui/history/history_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <optional>

#include "gamelog/error_log.h"
#include "repeat_arguments.h"
#include "statistics/statistics.h"

namespace {

double milliseconds_since(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::optional<RepeatArguments> read = read_repeat_arguments("haineria-history-window");
  if (!read) return 2;

  gamelog::ErrorLog no_error_log;
  auto start = std::chrono::steady_clock::now();
  const statistics::RunOutcome outcome = statistics::run(
      {statistics::Method::history, read->folder.toStdString(), {}}, {no_error_log, {}});
  if (!outcome.games) {
    std::fprintf(stderr, "haineria-history-window: %s\n", outcome.problem.c_str());
    return 1;
  }
  std::printf("walk %.1f (%zu games)\n", milliseconds_since(start), outcome.games->games.size());

  for (int round = 0; round < read->repeat; ++round) {
    const history::GameList games = *outcome.games;
    start = std::chrono::steady_clock::now();
    auto* window = new history_qt::HistoryWindow(games, history_qt::desktop_history_services());
    window->show();
    // Laid out and painted once, as the user first sees it.
    QCoreApplication::processEvents();
    window->grab();
    std::printf("open %.1f\n", milliseconds_since(start));
    while (!window->figures_ready()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    std::printf("figures %.1f\n", milliseconds_since(start));
    std::fflush(stdout);
    delete window;
  }
  return 0;
}
