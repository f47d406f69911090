// haineria: the desktop application. It takes no command-line arguments.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>

#include "encoding/system_text.h"
#include "gamelog/error_log.h"
#include "gui/app/desktop_services.h"
#include "gui/app/link_page.h"
#include "gui/app/main_window.h"
#include "gui/app/resource_folder.h"
#include "gui/app/window_icon.h"
#include "settings/settings.h"

int main(int argc, char** argv) {
  // Both live in the working folder and outlast every window.
  gamelog::ErrorLog error_log{std::filesystem::path(gamelog::ERROR_LOG_FILE)};
  settings::Settings settings =
      settings::Settings::load(std::filesystem::path(settings::SETTINGS_FILE));

  QApplication application(argc, argv);
  // The toolkit's own dialogs in the user's language, where a translation is installed.
  QTranslator toolkit_texts;
  if (toolkit_texts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&toolkit_texts);
  }
  const QString program_folder = QApplication::applicationDirPath();
  const QIcon icon =
      app::load_window_icon({app::resource_folder(program_folder), QDir::currentPath()});
  if (!icon.isNull()) QApplication::setWindowIcon(icon);

  const QString link_address =
      app::link_address(QString::fromUtf8(HAINERIA_LINK_PAGE), app::page_folders(program_folder));
  app::MainWindow window(settings,
                         settings::initial_window_values(settings, encoding::environment_variable),
                         app::desktop_services(error_log, link_address));
  window.show();
  return QApplication::exec();
}
