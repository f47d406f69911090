// CSV as spreadsheet programs read it: UTF-8 behind a byte order mark, lines
// ending in CR LF.
#pragma once

#include <string>
#include <string_view>

namespace report {

// The byte order mark lets spreadsheet programs read the Japanese texts as UTF-8.
inline constexpr std::string_view CSV_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
inline constexpr std::string_view CSV_LINE_END = "\r\n";

// Appends one cell: as it is, or in double quotes, with each quote doubled,
// when it holds a comma, a double quote, CR or LF.
void append_csv_field(std::string& out, std::string_view cell);

}  // namespace report
