// The columns of the game list: one key per column, in the order in which
// the list, the JSON objects and the CSV lines show them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "history/record.h"
#include "history/rolling.h"

namespace history {

struct GameColumn {
  std::string_view key;
  // A count, which JSON writes as an integer; null for a column of texts.
  std::int64_t (*count)(const GameRecord&);
  // The text of any other column; null for a count.
  std::string (*text)(const GameRecord&, const RollingFigures&);

  bool is_count() const { return count != nullptr; }
};

inline constexpr std::size_t GAME_COLUMN_COUNT = 25;
extern const std::array<GameColumn, GAME_COLUMN_COUNT> GAME_COLUMNS;

// The text that a cell shows: a count in decimal digits, any other figure as
// its column writes it, "" where the figure is absent. A path's ill-formed
// UTF-8 shows as U+FFFD.
std::string cell_text(const GameColumn& column, const GameRecord& game,
                      const RollingFigures& rolling);

}  // namespace history
