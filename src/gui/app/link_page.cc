/*
 * Resolves the configured page to an address once, then judges separately whether that address may
 * be opened. Both steps share one test for web pages, so an address passed through as a web page
 * is also openable.
 */
#include "gui/app/link_page.h"

#include <QDir>
#include <QFileInfo>

#include "gui/app/resource_folder.h"

namespace app {
namespace {

bool is_web_page(const QUrl& address) {
  // The host test refuses an address such as "http:guide.html", which has the scheme but names no
  // server.
  return address.isValid() && !address.host().isEmpty() &&
         (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
}

}  // namespace

QStringList page_folders(const QString& program_folder) {
  return {resource_folder(program_folder), program_folder};
}

QString installed_link_address(const QString& page, const QString& folder) {
  if (is_web_page(QUrl(page, QUrl::StrictMode))) return page;
  return QUrl::fromLocalFile(QFileInfo(QDir(folder).filePath(page)).absoluteFilePath()).toString();
}

QString link_address(const QString& page, const QStringList& folders) {
  if (is_web_page(QUrl(page, QUrl::StrictMode))) return page;
  for (const QString& folder : folders) {
    if (QFileInfo(QDir(folder).filePath(page)).isFile()) {
      return installed_link_address(page, folder);
    }
  }
  return page;
}

bool is_openable_page(const QUrl& address) {
  if (is_web_page(address)) return true;
  if (!address.isValid() || !address.isLocalFile()) return false;
  const QFileInfo file(address.toLocalFile());
  // Only the text after the last dot counts: "GUIDE.HTML" passes, "guide.html.exe" does not.
  return file.isFile() && file.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

}  // namespace app
