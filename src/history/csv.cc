/*
 * Builds the whole CSV text in memory, taking the header and the cells from the same column table
 * so that they stay aligned.
 */
#include "history/csv.h"

#include <string_view>

#include "history/game_columns.h"
#include "report/csv.h"

namespace history {

std::string games_csv(std::span<const GameRecord> games, std::span<const RollingFigures> rolling) {
  std::string out(report::CSV_BYTE_ORDER_MARK);
  for (std::size_t i = 0; i < GAME_COLUMNS.size(); ++i) {
    if (i > 0) out += ',';
    report::append_csv_field(out, GAME_COLUMNS[i].key);
  }
  out += report::CSV_LINE_END;
  for (std::size_t game = 0; game < games.size(); ++game) {
    for (std::size_t i = 0; i < GAME_COLUMNS.size(); ++i) {
      if (i > 0) out += ',';
      // The rolling figures are matched to games by index, so there must be one for each game, in
      // the same order.
      report::append_csv_field(out, cell_text(GAME_COLUMNS[i], games[game], rolling[game]));
    }
    out += report::CSV_LINE_END;
  }
  return out;
}

}  // namespace history
