// The main window: the log folder, the filters, the start and cancel buttons
// and the link to the project's page, with the handlers of its buttons.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/radio_value.h"
#include "platform/version.h"
#include "report/model.h"
#include "settings/settings.h"
#include "statistics/statistics.h"

namespace app {

inline constexpr const char* WINDOW_TITLE = "ハイネリア ver" HAINERIA_SHORT_VERSION;

// The values of the method's radio buttons (集計方法).
inline constexpr int OVERALL_CHOICE = 0;
inline constexpr int HANDS_CHOICE = 1;

// What the main window asks of the desktop and of the statistics.
struct MainWindowServices {
  QString project_url;  // shown by the link label
  // The folder that the user picks, starting in `start`; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& start)> choose_folder;
  std::function<void(const QUrl& page)> open_page;
  // Runs the statistics synchronously and returns their report.
  std::function<report::Report(const statistics::RunRequest& request)> run;
};

class MainWindow final : public QWidget {
 public:
  // `settings` are the process's settings, saved by each start; `initial`
  // holds each window value's stored text or default.
  MainWindow(settings::Settings& settings, const settings::WindowValues& initial,
             MainWindowServices services);
  ~MainWindow() override;

  void browse_clicked();  // 参照: the folder chooser
  void start_clicked();   // 解析開始: saves the values and runs the statistics
  void cancel_clicked();  // キャンセル: closes the window
  void link_pressed();    // left button on the link label: opens the project's page

 protected:
  // Closing the main window ends the program with every report window.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The four frames, top to bottom (main_window_layout.cc).
  void build_layout(const settings::WindowValues& initial);
  QWidget* build_folder_frame(const QString& folder);
  QWidget* build_filter_frame(const QString& recent);
  QWidget* build_button_frame();
  QWidget* build_link_frame();

  void close_report_windows();

  settings::Settings& settings_;
  MainWindowServices services_;
  // The window values: the folder and the recent-games limit are held by
  // their fields as text, the others by their radio groups.
  QLineEdit* folder_field_ = nullptr;
  QLineEdit* recent_field_ = nullptr;
  RadioValue room_;
  RadioValue length_;
  RadioValue players_;
  RadioValue method_;
  // The report windows of earlier runs; each deletes itself when closed.
  std::vector<QPointer<QWidget>> report_windows_;
};

}  // namespace app
