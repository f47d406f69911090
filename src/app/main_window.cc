/*
 * Carries out the main window's buttons, its link and its closing. A start normalises the
 * recent-games text, saves the values, runs the statistics through the injected services while the
 * caller waits, and opens the report in a window of its own. The report windows are tracked by
 * pointers that turn null when a window is deleted, and closing the main window closes those that
 * remain.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <exception>
#include <optional>

#include "report/qt/report_window.h"

namespace app {
namespace {

// The wait cursor over the application for as long as it lives.
class WaitCursor {
 public:
  // Qt stacks override cursors, so each one set needs exactly one restore. Tying the restore to
  // the destructor covers every way out of a run, the return after a failure included.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor twice for a single set.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

bool is_web_page(const QUrl& address) {
  return address.isValid() && !address.host().isEmpty() &&
         (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
}

}  // namespace

// The method starts at the overall statistics in each new window, since it is not among the values
// that a start saves.
MainWindow::MainWindow(settings::Settings& settings, const settings::WindowValues& initial,
                       MainWindowServices services)
    : settings_(settings),
      services_(std::move(services)),
      room_(initial.room, QStringLiteral("room"), this),
      length_(initial.length, QStringLiteral("length"), this),
      players_(initial.players, QStringLiteral("players"), this),
      method_(settings::IntegerValue(OVERALL_CHOICE), QStringLiteral("method"), this) {
  setWindowTitle(QString::fromUtf8(WINDOW_TITLE));
  build_layout(initial);
}

// Covers a window destroyed without a close event; after a close the list is already empty.
MainWindow::~MainWindow() {
  close_report_windows();
}

void MainWindow::browse_clicked() {
  const QString folder = services_.choose_folder(this, folder_field_->text());
  if (!folder.isEmpty()) folder_field_->setText(folder);
}

void MainWindow::start_clicked() {
  // The normalised text is used for the field, the saved settings and the run's limit alike, so
  // the three agree.
  const std::string recent = settings::normalise_recent(recent_field_->text().toStdString());
  recent_field_->setText(QString::fromStdString(recent));
  const std::string folder = folder_field_->text().toStdString();
  // Without a folder nothing is saved or run, though the recent field stays normalised.
  if (folder.empty()) return;

  const WaitCursor busy;
  // The run blocks the event loop: let the cursor and the normalised field show first.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  const settings::SaveResult saved =
      settings_.save({folder, room_.value(), length_.value(), players_.value(), recent});
  // A failed save is only logged: the run takes its inputs from the window, not from the settings.
  if (saved.outcome == settings::SaveOutcome::failed) {
    qWarning("haineria: the settings were not saved: %s", saved.problem.c_str());
  }

  const statistics::RunRequest request{
      method_.value().value() == HANDS_CHOICE ? statistics::Method::hands
                                              : statistics::Method::overall,
      folder,
      {room_.value().value(), length_.value().value(), players_.value().value(),
       settings::recent_limit(recent)},
  };
  // No exception may leave a handler: the event loop cannot pass it on.
  std::optional<report::Report> report;
  try {
    report = services_.run(request);
  } catch (const std::exception& failure) {
    qWarning("haineria: the statistics could not be produced: %s", failure.what());
    return;
  }
  // Windows closed since the last run have left null pointers behind; dropping them keeps the list
  // from growing with each run.
  std::erase_if(report_windows_, [](const QPointer<QWidget>& window) { return window.isNull(); });
  report_windows_.emplace_back(report_qt::open_report_window(*report));
}

void MainWindow::cancel_clicked() {
  close();
}

void MainWindow::link_pressed() {
  // Strict parsing makes a malformed address invalid instead of repairing it, and the check below
  // then refuses it.
  const QUrl page(services_.project_url, QUrl::StrictMode);
  if (is_web_page(page)) services_.open_page(page);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  close_report_windows();
  event->accept();
}

void MainWindow::close_report_windows() {
  for (const QPointer<QWidget>& window : report_windows_) {
    if (window) window->close();
  }
  report_windows_.clear();
}

}  // namespace app
