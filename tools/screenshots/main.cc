// haineria-screenshots LOG_FOLDER OUTPUT_FOLDER
//
// Builds the real main window over LOG_FOLDER, clicks 解析開始 once for each
// aggregation method, and writes main-window.png, report-overall.png and
// report-hands.png of the windows into OUTPUT_FOLDER. The settings go to a
// temporary folder, and nothing is written to an error log.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>

#include "app/desktop_services.h"
#include "app/main_window.h"
#include "gamelog/error_log.h"
#include "settings/settings.h"

namespace {

QAbstractButton* button_labelled(const QWidget& window, const char* label) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text() == QString::fromUtf8(label)) return button;
  }
  return nullptr;
}

QWidget* newest_report_window() {
  QWidget* newest = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("report_window") && window->isVisible()) {
      newest = window;
    }
  }
  return newest;
}

bool save_picture(QWidget& window, const QDir& folder, const char* name) {
  QCoreApplication::processEvents();
  const QString file = folder.filePath(QString::fromLatin1(name));
  if (!window.grab().save(file, "PNG")) {
    std::fprintf(stderr, "haineria-screenshots: cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("wrote %s\n", qPrintable(file));
  return true;
}

// Chooses the aggregation method, starts a run and pictures its report window.
bool picture_report(app::MainWindow& main_window, const char* method, const QDir& folder,
                    const char* name) {
  QAbstractButton* method_button = button_labelled(main_window, method);
  QAbstractButton* start = button_labelled(main_window, "解析開始");
  if (method_button == nullptr || start == nullptr) return false;
  method_button->click();
  start->click();
  QWidget* report = newest_report_window();
  if (report == nullptr) return false;
  const bool saved = save_picture(*report, folder, name);
  report->close();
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

  gamelog::ErrorLog no_error_log;
  settings::Settings settings = settings::Settings::load(
      std::filesystem::path(working_folder.filePath(QStringLiteral("haineria.ini")).toStdString()));
  settings::WindowValues values;
  values.folder = arguments[1].toStdString();
  app::MainWindow main_window(
      settings, values, app::desktop_services(no_error_log, QStringLiteral(HAINERIA_PROJECT_URL)));
  main_window.show();

  const bool done = save_picture(main_window, output, "main-window.png") &&
                    picture_report(main_window, "通常集計", output, "report-overall.png") &&
                    picture_report(main_window, "和了役集計", output, "report-hands.png");
  return done ? 0 : 1;
}
