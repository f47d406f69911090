/*
 * Carries the window's values through a statistics run to a result window. start_clicked tidies
 * and saves the values, builds a request and hands it to a BackgroundRun; while run_ is set, a
 * timer polls its progress, and run_finished drops it, opens the result and reports the outcome.
 * Stopping only asks the run to end, so run_finished still follows, whereas closing the window
 * discards the run outright. The status line joins the run's text with settings_problem_, which
 * stays until the next start.
 */
#include "gui/app/main_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "calendar/day.h"
#include "gui/analysis/analysis_window.h"
#include "gui/app/choices.h"
#include "gui/app/link_page.h"
#include "gui/app/report_title.h"
#include "gui/app/status_text.h"
#include "gui/app/window_placement.h"
#include "gui/history/history_window.h"
#include "gui/report/report_window.h"
#include "gui/situations/situations_window.h"

namespace app {
namespace {

// A short run ends without showing progress at all.
constexpr int PROGRESS_DELAY_MS = 500;
constexpr int PROGRESS_UPDATE_MS = 100;
// The progress bar's steps, whatever the number of files.
constexpr int PROGRESS_STEPS = 1000;

// Falls back to the first method when the value matches no choice, so the caller always gets a
// valid reference.
const MethodChoice& method_choice(const settings::IntegerValue& value) {
  for (const MethodChoice& choice : METHOD_CHOICES) {
    if (choice.value == value.value()) return choice;
  }
  return FIRST_METHOD;
}

// The window of a completed run: the history's over its games, the play
// analysis's and the situations' with their charts, else the report window;
// none without a result.
QWidget* open_result_window(statistics::Method method, statistics::RunOutcome& outcome,
                            const QString& title) {
  // The games are moved from, so later readers of the outcome, such as run_end_status, must not
  // count on their contents.
  if (outcome.games) return history_qt::open_history_window(std::move(*outcome.games), title);
  if (!outcome.report) return nullptr;
  if (method == statistics::Method::analysis) {
    return analysis_qt::open_analysis_window(*outcome.report, title);
  }
  if (method == statistics::Method::situations) {
    return situations_qt::open_situations_window(*outcome.report, title);
  }
  return report_qt::open_report_window(*outcome.report, title);
}

}  // namespace

MainWindow::MainWindow(settings::Settings& settings, const settings::WindowValues& initial,
                       MainWindowServices services)
    : settings_(settings),
      services_(std::move(services)),
      room_(initial.room, QStringLiteral("room"), this),
      length_(initial.length, QStringLiteral("length"), this),
      players_(initial.players, QStringLiteral("players"), this),
      method_(settings::IntegerValue(FIRST_METHOD.value), QStringLiteral("method"), this) {
  setWindowTitle(QString::fromUtf8(WINDOW_TITLE));
  // Must follow the radio values and services_, since the layout adds buttons to the former and
  // shows the latter's link address.
  build_layout(initial);
  progress_timer_.setInterval(PROGRESS_UPDATE_MS);
  connect(&progress_timer_, &QTimer::timeout, this, &MainWindow::show_progress);
}

MainWindow::~MainWindow() {
  run_.reset();
  close_report_windows();
}

void MainWindow::browse_clicked() {
  // A cancelled chooser returns an empty text, which must not wipe the folder already entered.
  const QString folder = services_.choose_folder(this, folder_field_->text());
  if (!folder.isEmpty()) folder_field_->setText(folder);
}

void MainWindow::start_clicked() {
  if (run_) return;  // one run at a time: the error log has one writer
  // The normalised texts go back into the fields, so the user sees exactly what is saved and run.
  // This happens before the folder check, so the fields are tidied even when no run starts.
  const std::string recent = settings::normalise_recent(recent_field_->text().toStdString());
  recent_field_->setText(QString::fromStdString(recent));
  const std::string since = settings::normalise_day(since_field_->text().toStdString());
  const std::string until = settings::normalise_day(until_field_->text().toStdString());
  since_field_->setText(QString::fromStdString(since));
  until_field_->setText(QString::fromStdString(until));
  const std::string folder = folder_field_->text().toStdString();
  if (folder.empty()) {
    // Nothing is saved on this path, so an earlier save problem would be out of date beside the
    // new status.
    settings_problem_.clear();
    show_status(empty_folder_status());
    return;
  }

  // A failed save does not prevent the run; its message is kept and shown as an extra status line.
  const settings::SaveResult saved = settings_.save(
      {folder, room_.value(), length_.value(), players_.value(), recent, since, until});
  settings_problem_ = saved.outcome == settings::SaveOutcome::failed
                          ? settings_not_saved_status(saved.problem)
                          : QString();

  const MethodChoice& method = method_choice(method_.value());
  statistics::RunRequest request{
      method.method,
      folder,
      {settings::room_filter(room_.value().value()),
       settings::length_filter(length_.value().value()),
       settings::player_filter(players_.value().value()),
       settings::recent_limit(recent),
       {calendar::parse_day(since), calendar::parse_day(until)}},
  };
  // Built before the request is moved into the run below, while its filters and folder can still
  // be read.
  const QString title = report_title(method.label, request.filters, request.folder);
  // Comes before the run is created, so the controls are locked and the clock is started before
  // the work begins.
  set_running(true);
  run_ = std::make_unique<BackgroundRun>(
      services_.run, std::move(request), *this,
      [this, method = method.method, title](RunEnd end) {
        run_finished(method, title, std::move(end));
      },
      services_.start_thread);
}

void MainWindow::stop_clicked() {
  if (!run_) return;
  // run_ stays set until run_finished, so a new start is still refused while the old run winds
  // down.
  run_->request_stop();
  stop_button_->setEnabled(false);
  progress_label_->setText(stopping_status());
}

void MainWindow::run_finished(statistics::Method method, const QString& title, RunEnd end) {
  // Read before the reset destroys the run. A stop requested just as the work completes still
  // counts, and no report opens.
  const bool stopped = run_->stop_requested();
  run_.reset();
  set_running(false);
  if (!stopped && end.outcome.status == statistics::RunStatus::completed) {
    // Windows closed since the last run have left null pointers. Removing them first makes back()
    // the newest window still open, which can then be dereferenced for the anchor.
    std::erase_if(report_windows_, [](const QPointer<QWidget>& window) { return window.isNull(); });
    if (QWidget* window = open_result_window(method, end.outcome, title)) {
      // Cascaded from the newest report window still open, else from this one.
      const QRect anchor =
          report_windows_.empty() ? frameGeometry() : report_windows_.back()->frameGeometry();
      place_window(*window, anchor, screen()->availableGeometry());
      report_windows_.emplace_back(window);
    }
  }
  show_status(run_end_status(end.outcome, stopped, end.folder_found));
}

void MainWindow::set_running(bool running) {
  folder_frame_->setEnabled(!running);
  filter_frame_->setEnabled(!running);
  start_button_->setEnabled(!running);
  // Also re-enables the button that stop_clicked disabled during the previous run.
  stop_button_->setEnabled(running);
  // A run begins on the status page too; show_progress switches to the progress page once the
  // delay has passed.
  status_pages_->setCurrentWidget(status_label_);
  if (running) {
    show_status(QString());
    run_clock_.start();
    progress_timer_.start();
  } else {
    progress_timer_.stop();
  }
}

void MainWindow::show_progress() {
  // After a stop request the timer still ticks, and without this test it would overwrite the
  // stopping text.
  if (!run_ || run_clock_.elapsed() < PROGRESS_DELAY_MS || run_->stop_requested()) return;
  const RunProgress progress = run_->progress();
  if (progress.listed) {
    progress_bar_->setRange(0, PROGRESS_STEPS);
    // At least 1, so that an empty listing does not divide by zero. Multiplying before dividing
    // keeps the fraction: 3 of 8 files gives 3 * 1000 / 8 = 375 steps.
    const std::size_t listed = std::max<std::size_t>(progress.files_listed, 1);
    progress_bar_->setValue(static_cast<int>(progress.files_read * PROGRESS_STEPS / listed));
    progress_label_->setText(reading_status(progress.files_read, progress.files_listed));
  } else {
    progress_bar_->setRange(0, 0);  // busy, with nothing to measure yet
    progress_label_->setText(searching_status());
  }
  status_pages_->setCurrentWidget(progress_page_);
}

void MainWindow::show_status(const QString& run_text) {
  QStringList lines;
  if (!run_text.isEmpty()) lines.append(run_text);
  if (!settings_problem_.isEmpty()) lines.append(settings_problem_);
  status_label_->setText(lines.join(QLatin1Char('\n')));
}

void MainWindow::cancel_clicked() {
  close();
}

void MainWindow::link_pressed() {
  const QUrl page(services_.link_address, QUrl::StrictMode);
  // Checked at each press, since an installed page may have gone since start-up. A bare file name
  // has no scheme and opens nothing.
  if (is_openable_page(page)) services_.open_page(page);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The run's end must not open a report once the program is ending.
  if (run_) {
    run_.reset();
    set_running(false);
  }
  // Qt ends the event loop when the last window closes, so a report window left open would keep
  // the program running.
  close_report_windows();
  event->accept();
}

// The windows were opened without this one as parent, so they do not close with it. The list ends
// up empty, which makes a second call, from the destructor after closeEvent, harmless.
void MainWindow::close_report_windows() {
  for (const QPointer<QWidget>& window : report_windows_) {
    if (window) window->close();
  }
  report_windows_.clear();
}

}  // namespace app
