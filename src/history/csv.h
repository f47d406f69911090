// The game list as CSV, the bytes that the command-line report prints and
// the window's save button writes.
#pragma once

#include <span>
#include <string>

#include "history/record.h"
#include "history/rolling.h"

namespace history {

// A UTF-8 byte order mark, a header line of the column keys, then one line
// per game with its cell texts; lines end with CR LF, and a cell is quoted
// only when it holds a comma, a double quote, CR or LF.
std::string games_csv(std::span<const GameRecord> games, std::span<const RollingFigures> rolling);

}  // namespace history
