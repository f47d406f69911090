// The history as one JSON object: what `--format json` prints.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "history/history.h"

namespace history {

// One game: the game list's keys in order, counts as JSON integers and
// every other figure as the text that the window shows.
nlohmann::ordered_json game_json(const GameRecord& game, const RollingFigures& rolling);

// {"games", "rows": [{"label", "value", "low", "high"}]} over every game.
nlohmann::ordered_json intervals_json(const HistoryResult& history);

// {"recent_games", "earlier_games", "rows": [{"label", "recent", "earlier", "differs"}]}.
nlohmann::ordered_json comparison_json(const HistoryResult& history);

// {"method": "history", "window", "games", "intervals", "comparison"},
// compact. The games are written one at a time, so that a long history is
// never held a second time as JSON.
void write_history_json(std::ostream& out, const HistoryResult& history);

}  // namespace history
