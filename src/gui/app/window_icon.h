// The default icon of every window of the application.
#pragma once

#include <QIcon>
#include <QStringList>

namespace app {

inline constexpr const char* ICON_FILE = "icon.ico";

// "icon.ico" from the first of `folders` that holds a readable one, or a null
// icon when none does, which leaves the toolkit's own.
QIcon load_window_icon(const QStringList& folders);

}  // namespace app
