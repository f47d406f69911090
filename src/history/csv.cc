#include "history/csv.h"

#include <string_view>

#include "history/game_columns.h"

namespace history {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view LINE_END = "\r\n";

void append_cell(std::string& out, std::string_view cell) {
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

}  // namespace

std::string games_csv(const HistoryResult& history) {
  std::string out(BYTE_ORDER_MARK);
  for (std::size_t i = 0; i < GAME_COLUMNS.size(); ++i) {
    if (i > 0) out += ',';
    append_cell(out, GAME_COLUMNS[i].key);
  }
  out += LINE_END;
  for (std::size_t game = 0; game < history.games.size(); ++game) {
    for (std::size_t i = 0; i < GAME_COLUMNS.size(); ++i) {
      if (i > 0) out += ',';
      append_cell(out, cell_text(GAME_COLUMNS[i], history.games[game], history.rolling[game]));
    }
    out += LINE_END;
  }
  return out;
}

}  // namespace history
