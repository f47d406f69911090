// The history as one JSON object: what `--format json` prints.
#pragma once

#include <nlohmann/json.hpp>

#include "history/history.h"

namespace history {

// {"method": "history", "window", "games": [the game list's keys, in order],
// "intervals": {"games", "rows"}, "comparison": {"recent_games",
// "earlier_games", "rows"}}: counts as JSON integers, every other figure as
// the text that the window shows.
nlohmann::ordered_json history_json(const HistoryResult& history);

}  // namespace history
