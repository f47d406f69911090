// The main window: the log folder, the filters, the start and cancel buttons,
// the status line with the progress of a run, and the link to the user guide,
// with the handlers of its buttons.
#pragma once

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "gui/app/background_run.h"
#include "gui/app/radio_value.h"
#include "platform/version.h"
#include "settings/settings.h"
#include "statistics/statistics.h"

namespace app {

inline constexpr const char* WINDOW_TITLE = "ハイネリア ver" HAINERIA_SHORT_VERSION;

// What the main window asks of the desktop and of the statistics.
struct MainWindowServices {
  QString link_address;  // shown by the link label
  // The folder that the user picks, starting in `start`; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& start)> choose_folder;
  std::function<void(const QUrl& page)> open_page;
  // Runs the statistics; called on a thread of its own, one run at a time.
  RunWork run;
  // Starts that thread.
  gamelog::ThreadStarter start_thread = gamelog::start_thread;
};

class MainWindow final : public QWidget {
 public:
  // `settings` are the process's settings, saved by each start; `initial`
  // holds each window value's stored text or default.
  MainWindow(settings::Settings& settings, const settings::WindowValues& initial,
             MainWindowServices services);
  ~MainWindow() override;

  void browse_clicked();  // 参照: the folder chooser
  // 解析開始: saves the values and starts the statistics, whose report opens
  // when they are done; the window's values cannot change meanwhile.
  void start_clicked();
  void stop_clicked();    // 中止: ends the run without a report
  void cancel_clicked();  // キャンセル: closes the window
  void link_pressed();    // left button on the link label: opens its page

  bool is_running() const { return run_ != nullptr; }

 protected:
  // Closing the main window stops a run and ends the program with every
  // report window.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The frames, top to bottom (main_window_layout.cc).
  void build_layout(const settings::WindowValues& initial);
  QWidget* build_folder_frame(const QString& folder);
  QWidget* build_filter_frame(const settings::WindowValues& initial);
  void add_period_row(QGridLayout& grid, int row, const settings::WindowValues& initial);
  QWidget* build_button_frame();
  QWidget* build_status_frame();
  QWidget* build_link_frame();

  void run_finished(statistics::Method method, const QString& title, RunEnd end);
  void set_running(bool running);
  void show_progress();
  void show_status(const QString& run_text);
  void close_report_windows();

  settings::Settings& settings_;
  MainWindowServices services_;
  // The window values: the folder and the recent-games limit are held by
  // their fields as text, the others by their radio groups.
  QLineEdit* folder_field_ = nullptr;
  QLineEdit* recent_field_ = nullptr;
  QLineEdit* since_field_ = nullptr;  // the period (期間): first day, "" for an open end
  QLineEdit* until_field_ = nullptr;  // its last day
  RadioValue room_;
  RadioValue length_;
  RadioValue players_;
  RadioValue method_;
  // What a run disables, and what shows its progress and end.
  QWidget* folder_frame_ = nullptr;
  QWidget* filter_frame_ = nullptr;
  QPushButton* start_button_ = nullptr;
  QStackedWidget* status_pages_ = nullptr;  // the status line or the progress
  QLabel* status_label_ = nullptr;
  QWidget* progress_page_ = nullptr;
  QLabel* progress_label_ = nullptr;
  QProgressBar* progress_bar_ = nullptr;
  QPushButton* stop_button_ = nullptr;
  QTimer progress_timer_;
  QElapsedTimer run_clock_;
  // Why the settings were not saved at the last start; empty when they were.
  QString settings_problem_;
  // The report and history windows of earlier runs; each deletes itself when closed.
  std::vector<QPointer<QWidget>> report_windows_;
  // The run in progress; last, so that it is stopped before the rest goes.
  std::unique_ptr<BackgroundRun> run_;
};

}  // namespace app
