/*
 * Writes a finished HistoryResult as one JSON object, member by member, to a stream. write_games
 * puts out the method, the window and the game rows; write_figures adds the intervals and the
 * comparison and closes the object, so it has to come second. Interval figures go through
 * estimate_texts and leave as strings.
 */
#include "history/json.h"

#include <algorithm>
#include <thread>

#include "history/game_columns.h"
#include "history/texts.h"

namespace history {
namespace {

using ordered_json = report::Json;

ordered_json estimate_json(Figure figure, const Estimate& estimate) {
  const EstimateTexts texts = estimate_texts(figure, estimate);
  // Strings rather than numbers, since JSON has no number for the +∞ that a stable rank can take;
  // an absent value or end becomes "".
  return {{"value", texts.value}, {"low", texts.low}, {"high", texts.high}};
}

// Holds only while the rows follow the order of Figure: row 1 gives stable_rank. The row must be
// below FIGURE_COUNT.
Figure figure_at(std::size_t row) {
  return static_cast<Figure>(row);
}

}  // namespace

void write_game_json(std::string& out, const GameRecord& game, const RollingFigures& rolling) {
  report::OneLineObjectWriter object(out);
  for (const GameColumn& column : GAME_COLUMNS) {
    if (column.is_count()) {
      object.member(column.key, column.count(game));
    } else {
      object.member(column.key, column.text(game, rolling));
    }
  }
  object.finish();
}

ordered_json intervals_json(const HistoryResult& history) {
  ordered_json rows = ordered_json::array();
  for (std::size_t row = 0; row < FIGURE_COUNT; ++row) {
    ordered_json entry = {{"label", FIGURE_LABELS[row]}};
    // Merges the three texts in beside the label, so the row stays flat; comparison_json nests
    // them per side instead.
    entry.update(estimate_json(figure_at(row), history.intervals.rows[row]));
    rows.push_back(std::move(entry));
  }
  return {{"games", history.intervals.games}, {"rows", std::move(rows)}};
}

ordered_json comparison_json(const HistoryResult& history) {
  const Comparison& comparison = history.comparison;
  ordered_json rows = ordered_json::array();
  for (std::size_t row = 0; row < FIGURE_COUNT; ++row) {
    rows.push_back({
        {"label", FIGURE_LABELS[row]},
        {"recent", estimate_json(figure_at(row), comparison.recent.rows[row])},
        {"earlier", estimate_json(figure_at(row), comparison.earlier.rows[row])},
        {"differs", comparison.differs[row]},
    });
  }
  return {{"recent_games", comparison.recent.games},
          {"earlier_games", comparison.earlier.games},
          {"rows", std::move(rows)}};
}

void HistoryJsonWriter::write_games(const HistoryResult& history, unsigned threads) {
  // Member by member, so that a long history is never held a second time as JSON.
  document_.member("method", "history");
  document_.member("window", history.window);
  document_.array_member(
      "games", history.games.size(),
      [&history](std::string& text, std::size_t i) {
        // Rows may be made on several threads, so this only reads the history and appends to the
        // text it is handed. The rolling figures need an entry for every game, at the same index.
        write_game_json(text, history.games[i], history.rolling[i]);
      },
      threads);
}

void HistoryJsonWriter::write_figures(const HistoryResult& history) {
  document_.member("intervals", intervals_json(history));
  document_.member("comparison", comparison_json(history));
  document_.finish();
  // Goes to the stream directly, past the document writer, so it must follow finish().
  out_ << '\n';
}

void write_history_json(std::ostream& out, const HistoryResult& history, unsigned threads) {
  HistoryJsonWriter writer(out);
  writer.write_games(history, threads);
  writer.write_figures(history);
}

}  // namespace history
