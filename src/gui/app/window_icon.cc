#include "gui/app/window_icon.h"

#include <QDir>
#include <QImageReader>

namespace app {

QIcon load_window_icon(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString file = QDir(folder).filePath(QString::fromLatin1(ICON_FILE));
    // QIcon accepts any file name; only an image that decodes makes an icon.
    if (QImageReader(file).read().isNull()) continue;
    QIcon icon(file);
    if (!icon.availableSizes().isEmpty()) return icon;
  }
  return {};
}

}  // namespace app
