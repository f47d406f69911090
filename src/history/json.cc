#include "history/json.h"

#include "history/game_columns.h"
#include "history/texts.h"

namespace history {
namespace {

using nlohmann::ordered_json;

ordered_json game_json(const GameRecord& game, const RollingFigures& rolling) {
  ordered_json object = ordered_json::object();
  for (const GameColumn& column : GAME_COLUMNS) {
    if (column.is_count()) {
      object[column.key] = column.count(game);
    } else {
      object[column.key] = column.text(game, rolling);
    }
  }
  return object;
}

ordered_json estimate_json(Figure figure, const Estimate& estimate) {
  const EstimateTexts texts = estimate_texts(figure, estimate);
  return {{"value", texts.value}, {"low", texts.low}, {"high", texts.high}};
}

Figure figure_at(std::size_t row) {
  return static_cast<Figure>(row);
}

}  // namespace

ordered_json history_json(const HistoryResult& history) {
  ordered_json games = ordered_json::array();
  for (std::size_t i = 0; i < history.games.size(); ++i) {
    games.push_back(game_json(history.games[i], history.rolling[i]));
  }

  ordered_json interval_rows = ordered_json::array();
  for (std::size_t row = 0; row < FIGURE_COUNT; ++row) {
    ordered_json entry = {{"label", FIGURE_LABELS[row]}};
    entry.update(estimate_json(figure_at(row), history.intervals.rows[row]));
    interval_rows.push_back(std::move(entry));
  }

  const Comparison& comparison = history.comparison;
  ordered_json comparison_rows = ordered_json::array();
  for (std::size_t row = 0; row < FIGURE_COUNT; ++row) {
    comparison_rows.push_back({
        {"label", FIGURE_LABELS[row]},
        {"recent", estimate_json(figure_at(row), comparison.recent.rows[row])},
        {"earlier", estimate_json(figure_at(row), comparison.earlier.rows[row])},
        {"differs", comparison.differs[row]},
    });
  }

  return {
      {"method", "history"},
      {"window", history.window},
      {"games", std::move(games)},
      {"intervals", {{"games", history.intervals.games}, {"rows", std::move(interval_rows)}}},
      {"comparison",
       {{"recent_games", comparison.recent.games},
        {"earlier_games", comparison.earlier.games},
        {"rows", std::move(comparison_rows)}}},
  };
}

}  // namespace history
