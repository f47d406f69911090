/*
 * Joins the build's relative resource path to the program's folder and tidies the result.
 */
#include "gui/app/resource_folder.h"

#include <QDir>

namespace app {

QString resource_folder(const QString& program_folder) {
  return QDir::cleanPath(
      QDir(program_folder).filePath(QString::fromUtf8(HAINERIA_RESOURCE_DIR_FROM_PROGRAM)));
}

}  // namespace app
