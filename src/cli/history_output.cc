/*
 * Prints a history of games as aligned terminal tables, as CSV or as JSON. For text and JSON, the
 * game list is written from the `meanwhile` callback handed to build_history and the figures from
 * the value it returns, so the list comes first in the output. CSV needs the rolling figures alone
 * and does not call build_history. Each text table is collected in a ColumnTable first, because
 * column widths are known only once the last cell is in.
 */
#include "cli/history_output.h"

#include <string>
#include <utility>
#include <vector>

#include "cli/text_columns.h"
#include "history/csv.h"
#include "history/game_columns.h"
#include "history/json.h"
#include "history/texts.h"
#include "report/format.h"

namespace cli {
namespace {

std::string text(std::string_view view) {
  return std::string(view);
}

// The path, the longest text, stands last; the other columns keep their order.
std::vector<std::size_t> game_column_order() {
  // Holds indexes into GAME_COLUMNS, so headings, alignments and cells can all be looked up
  // through one order. Keys "date", "path", "room" would give 0, 2, 1.
  std::vector<std::size_t> order;
  std::size_t path = 0;
  for (std::size_t i = 0; i < history::GAME_COLUMNS.size(); ++i) {
    if (history::GAME_COLUMNS[i].key == "path") {
      path = i;
    } else {
      order.push_back(i);
    }
  }
  order.push_back(path);
  return order;
}

// Alignments, headings and cells all follow `order`, because ColumnTable matches them by position
// alone. h.rolling is read at the index of the game, so it must hold an entry for each one.
void write_games(std::ostream& out, const history::HistoryResult& h) {
  const std::vector<std::size_t> order = game_column_order();
  std::vector<Align> aligns;
  for (const std::size_t column : order) {
    const std::string_view key = history::GAME_COLUMNS[column].key;
    // Counts and figures line up on the right, texts on the left.
    const bool words =
        key == "date" || key == "path" || key == "room" || key == "length" || key == "rank";
    aligns.push_back(words ? Align::left : Align::right);
  }
  ColumnTable table(std::move(aligns));
  table.add_row();
  for (const std::size_t column : order) table.add_cell(history::GAME_COLUMNS[column].key);
  for (std::size_t g = 0; g < h.games.size(); ++g) {
    table.add_row();
    for (const std::size_t column : order) {
      table.add_cell(history::cell_text(history::GAME_COLUMNS[column], h.games[g], h.rolling[g]));
    }
  }
  table.write(out);
}

// `row` serves both as the Figure value and as the index into side.rows, so the two must stay in
// the same order. The cells come back as value, low, high, the order of the headings above them.
std::vector<std::string> estimate_cells(std::size_t row, const history::SideFigures& side) {
  const history::EstimateTexts t =
      history::estimate_texts(static_cast<history::Figure>(row), side.rows[row]);
  return {t.value, t.low, t.high};
}

void write_intervals(std::ostream& out, const history::HistoryResult& h) {
  ColumnTable table({Align::left, Align::right, Align::right, Align::right});
  table.add_row(
      {"", text(history::VALUE_HEADING), text(history::LOW_HEADING), text(history::HIGH_HEADING)});
  for (std::size_t row = 0; row < history::FIGURE_COUNT; ++row) {
    table.add_row();
    table.add_cell(history::FIGURE_LABELS[row]);
    for (const std::string& cell : estimate_cells(row, h.intervals)) table.add_cell(cell);
  }
  table.write(out);
}

void write_comparison(std::ostream& out, const history::HistoryResult& h) {
  const history::Comparison& comparison = h.comparison;
  ColumnTable table({Align::left, Align::left, Align::right, Align::right, Align::right,
                     Align::right, Align::right, Align::right});
  table.add_row({"", "", text(history::RECENT_HEADING), text(history::LOW_HEADING),
                 text(history::HIGH_HEADING), text(history::EARLIER_HEADING),
                 text(history::LOW_HEADING), text(history::HIGH_HEADING)});
  for (std::size_t row = 0; row < history::FIGURE_COUNT; ++row) {
    table.add_row();
    // A row without the mark still adds an empty cell. Cells fill from the left, so leaving it out
    // would move the label and every figure one column over.
    table.add_cell(comparison.differs[row] ? history::DIFFERS_MARK : "");
    table.add_cell(history::FIGURE_LABELS[row]);
    for (const std::string& cell : estimate_cells(row, comparison.recent)) table.add_cell(cell);
    for (const std::string& cell : estimate_cells(row, comparison.earlier)) table.add_cell(cell);
  }
  table.write(out);
}

// The heading and the game list, which need no interval.
void write_games_text(std::ostream& out, const history::HistoryResult& h) {
  // Reads only the games, the window and the rolling figures: write_history calls it while the
  // intervals are still being computed.
  out << '[' << history::HISTORY_TITLE << "]\n"
      << "試合数 " << report::integer_text(static_cast<std::int64_t>(h.games.size()))
      << "  移動平均 " << report::integer_text(h.window) << " 試合\n";
  write_games(out, h);
}

// Starts with an empty line to part it from the game list, so it belongs after write_games_text.
void write_figures_text(std::ostream& out, const history::HistoryResult& h) {
  out << "\n[" << history::INTERVALS_TITLE << "]\n"
      << "試合数 " << report::integer_text(static_cast<std::int64_t>(h.games.size())) << '\n';
  write_intervals(out, h);
  out << "\n[" << history::COMPARISON_TITLE << "]\n"
      << history::RECENT_HEADING << ' ' << report::integer_text(h.comparison.recent.games)
      << " 試合, " << history::EARLIER_HEADING << ' '
      << report::integer_text(h.comparison.earlier.games) << " 試合\n";
  write_comparison(out, h);
}

}  // namespace

void write_history_text(std::ostream& out, const history::HistoryResult& h) {
  write_games_text(out, h);
  write_figures_text(out, h);
}

// `games` is taken by value so that it can be moved into build_history. A `threads` of 4 becomes 5
// in the options, 1 stays 1, and 0 stays 0, which leaves the number to the processors.
void write_history(std::ostream& out, history::GameList games, std::int64_t window, Format format,
                   unsigned threads) {
  if (format == Format::csv) {
    // The game list alone: no interval to compute.
    const std::vector<history::RollingFigures> rolling =
        history::rolling_figures(games.games, history::window_from(window), games.form);
    out << history::games_csv(games.games, rolling);
    return;
  }
  // The game list goes out while the helpers compute the intervals, which follow it. As the
  // reading had `threads` readers beside this thread, so the bootstraps have as many helpers
  // while this thread writes the list; one thread still means one.
  history::HistoryOptions options{threads > 1 ? threads + 1 : threads};
  if (format == Format::json) {
    history::HistoryJsonWriter json(out);
    // Captures the writer by reference, so `json` has to outlive the build_history call below.
    options.meanwhile = [&json, threads](const history::HistoryResult& h) {
      json.write_games(h, threads);
    };
    // The argument is evaluated in full before write_figures starts, which keeps the figures
    // behind the game list.
    json.write_figures(history::build_history(std::move(games), window, options));
    return;
  }
  options.meanwhile = [&out](const history::HistoryResult& h) { write_games_text(out, h); };
  write_figures_text(out, history::build_history(std::move(games), window, options));
}

}  // namespace cli
