// The colours and font of result tables, shared by every report window.
#pragma once

namespace report_qt {

inline constexpr const char* TABLE_FONT = "Lucida Console";
inline constexpr int TABLE_FONT_SIZE = 10;
// The shade of a banded row.
inline constexpr const char* BAND_COLOR = "#EEEEEE";

}  // namespace report_qt
