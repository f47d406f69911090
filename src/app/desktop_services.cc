/*
 * Supplies the main window with Qt's folder dialog, Qt's way of opening a page and a synchronous
 * statistics run.
 */
#include "app/desktop_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <stdexcept>
#include <utility>

namespace app {

// The run service keeps a reference to the error log, so the log must outlive the returned
// services and every copy of them.
MainWindowServices desktop_services(gamelog::ErrorLog& error_log, const QString& project_url) {
  return {
      .project_url = project_url,
      .choose_folder =
          [](QWidget* parent, const QString& start) {
            return QFileDialog::getExistingDirectory(parent, QString(), start);
          },
      .open_page = [](const QUrl& page) { QDesktopServices::openUrl(page); },
      .run =
          [&error_log](const statistics::RunRequest& request) {
            statistics::RunOutcome outcome =
                statistics::run(request, gamelog::RunContext{error_log, {}});
            // The window takes a run without a report as a failure to produce one.
            if (!outcome.report) throw std::runtime_error(outcome.problem);
            // The outcome is local and about to go, so its report is moved out.
            return std::move(*outcome.report);
          },
  };
}

}  // namespace app
