/*
 * Escapes one CSV cell onto the caller's string, so a"b comes out as "a""b"; separators are the
 * caller's.
 */
#include "report/csv.h"

namespace report {

void append_csv_field(std::string& out, std::string_view cell) {
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += cell;
    return;
  }
  out += '"';
  for (const char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace report
