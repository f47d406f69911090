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

using Rows = std::vector<std::vector<std::string>>;

std::string text(std::string_view view) {
  return std::string(view);
}

// The path, the longest text, stands last; the other columns keep their order.
std::vector<std::size_t> game_column_order() {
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

void write_games(std::ostream& out, const history::HistoryResult& h) {
  const std::vector<std::size_t> order = game_column_order();
  Rows rows(1);
  std::vector<Align> aligns;
  for (const std::size_t column : order) {
    const history::GameColumn& c = history::GAME_COLUMNS[column];
    rows[0].push_back(text(c.key));
    // Counts and figures line up on the right, texts on the left.
    const bool words = c.key == "date" || c.key == "path" || c.key == "room" || c.key == "length" ||
                       c.key == "rank";
    aligns.push_back(words ? Align::left : Align::right);
  }
  for (std::size_t g = 0; g < h.games.size(); ++g) {
    std::vector<std::string>& row = rows.emplace_back();
    for (const std::size_t column : order) {
      row.push_back(history::cell_text(history::GAME_COLUMNS[column], h.games[g], h.rolling[g]));
    }
  }
  write_columns(out, rows, aligns);
}

std::vector<std::string> estimate_cells(std::size_t row, const history::SideFigures& side) {
  const history::EstimateTexts t =
      history::estimate_texts(static_cast<history::Figure>(row), side.rows[row]);
  return {t.value, t.low, t.high};
}

void write_intervals(std::ostream& out, const history::HistoryResult& h) {
  Rows rows = {
      {"", text(history::VALUE_HEADING), text(history::LOW_HEADING), text(history::HIGH_HEADING)}};
  for (std::size_t row = 0; row < history::FIGURE_COUNT; ++row) {
    std::vector<std::string> cells = {text(history::FIGURE_LABELS[row])};
    for (std::string& cell : estimate_cells(row, h.intervals)) cells.push_back(std::move(cell));
    rows.push_back(std::move(cells));
  }
  write_columns(out, rows, {Align::left, Align::right, Align::right, Align::right});
}

void write_comparison(std::ostream& out, const history::HistoryResult& h) {
  const history::Comparison& comparison = h.comparison;
  Rows rows = {{"", "", text(history::RECENT_HEADING), text(history::LOW_HEADING),
                text(history::HIGH_HEADING), text(history::EARLIER_HEADING),
                text(history::LOW_HEADING), text(history::HIGH_HEADING)}};
  for (std::size_t row = 0; row < history::FIGURE_COUNT; ++row) {
    std::vector<std::string> cells = {comparison.differs[row] ? text(history::DIFFERS_MARK) : "",
                                      text(history::FIGURE_LABELS[row])};
    for (std::string& cell : estimate_cells(row, comparison.recent))
      cells.push_back(std::move(cell));
    for (std::string& cell : estimate_cells(row, comparison.earlier))
      cells.push_back(std::move(cell));
    rows.push_back(std::move(cells));
  }
  write_columns(out, rows,
                {Align::left, Align::left, Align::right, Align::right, Align::right, Align::right,
                 Align::right, Align::right});
}

// The heading and the game list, which need no interval.
void write_games_text(std::ostream& out, const history::HistoryResult& h) {
  out << '[' << history::HISTORY_TITLE << "]\n"
      << "試合数 " << report::integer_text(static_cast<std::int64_t>(h.games.size()))
      << "  移動平均 " << report::integer_text(h.window) << " 試合\n";
  write_games(out, h);
}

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
    options.meanwhile = [&json, threads](const history::HistoryResult& h) {
      json.write_games(h, threads);
    };
    json.write_figures(history::build_history(std::move(games), window, options));
    return;
  }
  options.meanwhile = [&out](const history::HistoryResult& h) { write_games_text(out, h); };
  write_figures_text(out, history::build_history(std::move(games), window, options));
}

}  // namespace cli
