// The main window's services on a real desktop.
#pragma once

#include <QString>

#include "gamelog/error_log.h"
#include "gui/app/main_window.h"

namespace app {

// The toolkit's folder chooser, the default web browser, and runs that write
// to `error_log`, which must outlive the window, from the run's own thread.
MainWindowServices desktop_services(gamelog::ErrorLog& error_log, const QString& link_address);

}  // namespace app
