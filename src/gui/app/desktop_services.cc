/*
 * Fills the window's service table with Qt's folder dialog and URL opener, and with a run that
 * binds the caller's error log by reference.
 */
#include "gui/app/desktop_services.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace app {

MainWindowServices desktop_services(gamelog::ErrorLog& error_log, const QString& link_address) {
  // start_thread is not named here, so it keeps its default, gamelog::start_thread.
  return {
      .link_address = link_address,
      .choose_folder =
          [](QWidget* parent, const QString& start) {
            return QFileDialog::getExistingDirectory(parent, QString(), start);
          },
      .open_page = [](const QUrl& page) { QDesktopServices::openUrl(page); },
      .run =
          [&error_log](const statistics::RunRequest& request, const gamelog::WalkOptions& walk) {
            return statistics::run(request, gamelog::RunContext{error_log, walk});
          },
  };
}

}  // namespace app
