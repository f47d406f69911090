// haineria-screenshots LOG_FOLDER OUTPUT_FOLDER
//
// Builds the real main window over LOG_FOLDER, clicks 解析開始 once for each
// aggregation method, and writes report-overall.png, report-hands.png,
// report-analysis.png and report-situations.png of the report windows, history-charts.png,
// history-tables.png and history-games.png of the history window's three
// pages once its intervals are worked out, and main-window.png of the main
// window, with the status line of the last run, into OUTPUT_FOLDER. The
// settings and the error log go to a temporary folder.
//
// Under a window manager the pictures take in each window's frame and title.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "gamelog/error_log.h"
#include "gui/app/desktop_services.h"
#include "gui/app/link_page.h"
#include "gui/app/main_window.h"
#include "gui/history/history_window.h"
#include "settings/settings.h"

namespace {

// How long a window manager may take to frame a new window, and a run over
// the documentation's few hundred logs at most.
constexpr int FRAME_WAIT_MS = 3000;
constexpr int RUN_WAIT_MS = 120000;

QAbstractButton* button_labelled(const QWidget& window, const char* label) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text() == QString::fromUtf8(label)) return button;
  }
  return nullptr;
}

QWidget* newest_window(const char* name) {
  QWidget* newest = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String(name) && window->isVisible()) newest = window;
  }
  return newest;
}

template <typename Done>
bool process_events_until(const Done& done, int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// The window with its frame and title as the screen shows them, or the
// window alone where no window manager frames it.
QPixmap framed_picture(QWidget& window) {
  const bool framed = process_events_until(
      [&window] { return window.frameGeometry() != window.geometry(); }, FRAME_WAIT_MS);
  // Let the window manager and the window finish drawing.
  process_events_until([] { return false; }, 300);
  if (!framed) {
    std::fprintf(stderr, "haineria-screenshots: no window frame, the picture has no title\n");
    return window.grab();
  }
  const QRect frame = window.frameGeometry();
  return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

bool save_picture(QWidget& window, const QDir& folder, const char* name) {
  const QString file = folder.filePath(QString::fromLatin1(name));
  if (!framed_picture(window).save(file, "PNG")) {
    std::fprintf(stderr, "haineria-screenshots: cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("wrote %s\n", qPrintable(file));
  return true;
}

// Chooses the aggregation method, starts a run and waits for its end.
bool run_method(app::MainWindow& main_window, const char* method) {
  QAbstractButton* method_button = button_labelled(main_window, method);
  QAbstractButton* start = button_labelled(main_window, "解析開始");
  if (method_button == nullptr || start == nullptr) return false;
  method_button->click();
  start->click();
  if (!process_events_until([&main_window] { return !main_window.is_running(); }, RUN_WAIT_MS)) {
    std::fprintf(stderr, "haineria-screenshots: the run did not end\n");
    return false;
  }
  return true;
}

// Runs the method and pictures its report window.
bool picture_report(app::MainWindow& main_window, const char* method, const QDir& folder,
                    const char* name) {
  if (!run_method(main_window, method)) return false;
  QWidget* report = newest_window("report_window");
  if (report == nullptr) return false;
  const bool saved = save_picture(*report, folder, name);
  report->close();
  return saved;
}

// Runs the history and pictures each page of its window once its intervals are worked out.
bool picture_history(app::MainWindow& main_window, const QDir& folder) {
  if (!run_method(main_window, "成績推移")) return false;
  auto* window = dynamic_cast<history_qt::HistoryWindow*>(newest_window("history_window"));
  auto* tabs =
      window != nullptr ? window->findChild<QTabWidget*>(QStringLiteral("history_tabs")) : nullptr;
  if (tabs == nullptr) return false;
  if (!process_events_until([window] { return window->figures_ready(); }, RUN_WAIT_MS)) {
    std::fprintf(stderr, "haineria-screenshots: the intervals were not worked out\n");
    return false;
  }
  const char* const pages[] = {"history-charts.png", "history-tables.png", "history-games.png"};
  bool saved = true;
  for (int page = 0; page < tabs->count() && page < 3; ++page) {
    tabs->setCurrentIndex(page);
    saved = save_picture(*window, folder, pages[page]) && saved;
  }
  window->close();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: haineria-screenshots LOG_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir output(arguments[2]);
  QTemporaryDir working_folder;
  if (!working_folder.isValid() || !output.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "haineria-screenshots: cannot create the folders\n");
    return 1;
  }
  const auto in_working_folder = [&working_folder](std::string_view name) {
    const QString file = working_folder.filePath(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    return std::filesystem::path(file.toStdString());
  };

  gamelog::ErrorLog error_log(in_working_folder(gamelog::ERROR_LOG_FILE));
  settings::Settings settings =
      settings::Settings::load(in_working_folder(settings::SETTINGS_FILE));
  settings::WindowValues values;
  values.folder = arguments[1].toStdString();
  // The link as the installed program shows it.
  const QString link_address = app::installed_link_address(
      QString::fromUtf8(HAINERIA_LINK_PAGE), QString::fromUtf8(HAINERIA_INSTALLED_RESOURCE_DIR));
  app::MainWindow main_window(settings, values, app::desktop_services(error_log, link_address));
  main_window.show();

  const bool done = picture_report(main_window, "通常集計", output, "report-overall.png") &&
                    picture_history(main_window, output) &&
                    picture_report(main_window, "和了役集計", output, "report-hands.png") &&
                    picture_report(main_window, "詳細分析", output, "report-analysis.png") &&
                    picture_report(main_window, "局面分析", output, "report-situations.png") &&
                    save_picture(main_window, output, "main-window.png");
  return done ? 0 : 1;
}
