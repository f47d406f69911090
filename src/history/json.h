// The history as one JSON object: what `--format json` prints.
#pragma once

#include <ostream>
#include <string>

#include "history/history.h"
#include "report/json.h"

namespace history {

// One game, appended to `out`: the game list's keys in order, counts as JSON
// integers and every other figure as the text that the window shows.
void write_game_json(std::string& out, const GameRecord& game, const RollingFigures& rolling);

// {"games", "rows": [{"label", "value", "low", "high"}]} over every game.
report::Json intervals_json(const HistoryResult& history);

// {"recent_games", "earlier_games", "rows": [{"label", "recent", "earlier", "differs"}]}.
report::Json comparison_json(const HistoryResult& history);

// The document of write_history_json in its two parts: the games first,
// which need no interval, then the intervals and the comparison.
class HistoryJsonWriter {
 public:
  explicit HistoryJsonWriter(std::ostream& out) : out_(out), document_(out, 0) {}

  // "method", "window" and "games", the rows made on up to `threads` threads (0: one per
  // processor).
  void write_games(const HistoryResult& history, unsigned threads);
  // "intervals" and "comparison", and the end of the document.
  void write_figures(const HistoryResult& history);

 private:
  std::ostream& out_;
  report::JsonObjectWriter document_;
};

// {"method": "history", "window", "games", "intervals", "comparison"} in
// the layout of report::write_json, and a line end. The game rows are made
// on up to `threads` threads (0: one per processor).
void write_history_json(std::ostream& out, const HistoryResult& history, unsigned threads = 1);

}  // namespace history
