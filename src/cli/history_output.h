// Printing the history (成績推移) in the formats of haineria-cli.
#pragma once

#include <cstdint>
#include <ostream>

#include "cli/options.h"
#include "history/history.h"

namespace cli {

// The game list and the tables of intervals and of the comparison, aligned
// for a terminal; the comparison's marked rows begin with "*".
void write_history_text(std::ostream& out, const history::HistoryResult& history);

// The history of `games` with a rolling window of `window` games, in
// `format`; `threads` for the bootstraps, as for the walk (0: one per
// processor).
void write_history(std::ostream& out, history::GameList games, std::int64_t window, Format format,
                   unsigned threads);

}  // namespace cli
