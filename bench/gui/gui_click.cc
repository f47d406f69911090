// haineria-gui-click [--repeat N] FOLDER
//
// The desktop program's own run, timed: builds the real main window over
// FOLDER with the default filters, then, for each aggregation method, picks
// the method's radio button, calls start_clicked() and measures until the run
// that it starts has ended and its report window (or the history window, whose
// interval tables fill in later) has been laid out and painted once. Each
// report window is closed before the next click. Prints one line per click: the method and the
// milliseconds. Settings and the error log go to a temporary folder.
//
// Without a display, run it with QT_QPA_PLATFORM=offscreen; it sets that
// itself when no platform is chosen.
#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "gamelog/error_log.h"
#include "gui/app/desktop_services.h"
#include "gui/app/main_window.h"
#include "repeat_arguments.h"
#include "settings/settings.h"

namespace {

struct Method {
  const char* name;   // as printed
  const char* label;  // the radio button's text
};
constexpr std::array<Method, 5> METHODS = {{{"overall", "通常集計"},
                                            {"hands", "和了役集計"},
                                            {"history", "成績推移"},
                                            {"analysis", "詳細分析"},
                                            {"situations", "局面分析"}}};

// The windows that a run opens: a report, or the history's charts.
bool is_run_window(const QWidget& window) {
  return window.objectName() == QLatin1String("report_window") ||
         window.objectName() == QLatin1String("history_window");
}

QAbstractButton* button_labelled(const QWidget& window, const char* label) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text() == QString::fromUtf8(label)) return button;
  }
  return nullptr;
}

std::vector<QWidget*> run_windows() {
  std::vector<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (is_run_window(*window)) windows.push_back(window);
  }
  return windows;
}

void close_report_windows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (is_run_window(*window)) window->close();
  }
  // Closed report windows delete themselves once the event loop sees them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Milliseconds from the click until its report window has been laid out and painted once, as
// the user first sees it; negative when no window came.
double time_click(app::MainWindow& window, const Method& method) {
  QAbstractButton* method_button = button_labelled(window, method.label);
  if (method_button == nullptr) return -1;
  method_button->click();
  QCoreApplication::processEvents();
  const std::size_t before = run_windows().size();
  const auto start = std::chrono::steady_clock::now();
  window.start_clicked();
  // The run goes on off the window's thread; its end comes through the event loop.
  while (window.is_running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  const std::vector<QWidget*> windows = run_windows();
  if (windows.size() != before + 1) return -1;
  QCoreApplication::processEvents();
  windows.back()->grab();
  const auto end = std::chrono::steady_clock::now();
  close_report_windows();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::optional<RepeatArguments> read = read_repeat_arguments("haineria-gui-click");
  if (!read) return 2;
  QTemporaryDir working_folder;
  if (!working_folder.isValid()) {
    std::fputs("haineria-gui-click: cannot create a temporary folder\n", stderr);
    return 1;
  }
  const auto in_working_folder = [&working_folder](std::string_view name) {
    return std::filesystem::path(working_folder.path().toStdU16String()) / name;
  };

  gamelog::ErrorLog error_log(in_working_folder(gamelog::ERROR_LOG_FILE));
  settings::Settings settings =
      settings::Settings::load(in_working_folder(settings::SETTINGS_FILE));
  settings::WindowValues values;
  values.folder = read->folder.toStdString();
  app::MainWindow window(settings, values, app::desktop_services(error_log, QString()));
  window.show();
  QCoreApplication::processEvents();

  for (int round = 0; round < read->repeat; ++round) {
    for (const Method& method : METHODS) {
      const double milliseconds = time_click(window, method);
      if (milliseconds < 0) {
        std::fprintf(stderr, "haineria-gui-click: the %s run opened no report window\n",
                     method.name);
        return 1;
      }
      std::printf("%s %.1f\n", method.name, milliseconds);
      std::fflush(stdout);
    }
  }
  return 0;
}
