// The core's UTF-8 texts as Qt's.
#pragma once

#include <QString>
#include <string_view>

namespace gui {

inline QString qt_text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace gui
