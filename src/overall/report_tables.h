// The seven result tables of the overall report.
#pragma once

#include <cstdint>

#include "gamelog/filters.h"
#include "overall/counters.h"
#include "report/model.h"

namespace overall {

// Pixel widths of the label and value columns of every table.
inline constexpr int LABEL_COLUMN_WIDTH = 80;
inline constexpr int VALUE_COLUMN_WIDTH = 75;
// The characters to which value texts are right-justified.
inline constexpr std::size_t VALUE_CHARS = 8;

// The tables in the order in which the window adds them. `players` is the
// player-count filter of the run.
report::Report build_report(const Counters& counters, gamelog::PlayerFilter players);

}  // namespace overall
