// The page that the main window's link opens: a web page, or a page installed with the
// program, such as its user guide.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace app {

// Where the program's own pages are looked for: its resource folder, then its own folder (where
// it is unpacked as one folder, and in the build folder).
QStringList page_folders(const QString& program_folder);

// The address of `page`, a build setting: an http or https address as it is; otherwise the
// name of a file installed with the program, as the file address of the first of `folders`
// that holds it, or the name as given when none does (the link then opens nothing).
QString link_address(const QString& page, const QStringList& folders);

// The address of `page` installed in `folder`, whether or not it is there yet.
QString installed_link_address(const QString& page, const QString& folder);

// Whether the link may open `address`: an http or https page, or a local HTML file that
// exists. Nothing else, since the desktop would start a program or open any file that a file
// address named.
bool is_openable_page(const QUrl& address);

}  // namespace app
