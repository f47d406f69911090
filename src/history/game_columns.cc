/*
 * Defines how each column of the game list is read from a game, and turns one column of one game
 * into the text of its cell. Every row of the table sets one of two function pointers, count or
 * text, and leaves the other null; cell_text looks at which is set and calls that one. Counts read
 * the game's record alone, while texts also receive the rolling figures of the same game, so the
 * caller must pass a matching pair. The number of rows has to agree with GAME_COLUMN_COUNT: a row
 * too few would leave an entry with both pointers null, which cell_text would then call.
 */
#include "history/game_columns.h"

#include <optional>

#include "encoding/utf8.h"
#include "history/texts.h"
#include "overall/rank.h"
#include "report/format.h"

namespace history {
namespace {

using report::fixed_text;

// An absent rate gives an empty cell, which keeps it apart from a rate of zero, whose digits are
// written out.
std::string rate_text(const std::optional<double>& rate) {
  return rate ? fixed_text(*rate, 3) : "";
}

// Paths are nearly always well-formed already: those are taken as they are.
std::string path_text(const std::string& path) {
  // Either branch returns a new string, so the record keeps the path's original bytes and only the
  // shown text is repaired.
  return encoding::is_valid_utf8(path) ? path : encoding::repaired_utf8(path);
}

}  // namespace

// clang-format off
const std::array<GameColumn, GAME_COLUMN_COUNT> GAME_COLUMNS = {{
    {"n", [](const GameRecord& g) { return g.n; }, nullptr},
    {"date", nullptr, [](const GameRecord& g, const RollingFigures&) { return g.date ? gamelog::date_text(*g.date) : std::string(); }},
    {"path", nullptr, [](const GameRecord& g, const RollingFigures&) { return path_text(g.path); }},
    {"room", nullptr, [](const GameRecord& g, const RollingFigures&) { return std::string(room_text(g.room_code)); }},
    {"length", nullptr, [](const GameRecord& g, const RollingFigures&) { return std::string(length_text(g.room_code)); }},
    {"players", [](const GameRecord& g) -> std::int64_t { return g.players; }, nullptr},
    {"placement", [](const GameRecord& g) -> std::int64_t { return g.placement; }, nullptr},
    {"points", nullptr, [](const GameRecord& g, const RollingFigures&) { return signed_text(g.points, 1); }},
    {"rank", nullptr, [](const GameRecord& g, const RollingFigures&) { return overall::rank_title(g.rank_index); }},
    {"rate", nullptr, [](const GameRecord& g, const RollingFigures&) { return fixed_text(g.rate, 2); }},
    {"rounds", [](const GameRecord& g) { return g.rounds; }, nullptr},
    {"wins", [](const GameRecord& g) { return g.wins; }, nullptr},
    {"deal_ins", [](const GameRecord& g) { return g.deal_ins; }, nullptr},
    {"riichi", [](const GameRecord& g) { return g.riichi; }, nullptr},
    {"calls", [](const GameRecord& g) { return g.calls; }, nullptr},
    {"draws", [](const GameRecord& g) { return g.draws; }, nullptr},
    {"aborts", [](const GameRecord& g) { return g.aborts; }, nullptr},
    {"balance", [](const GameRecord& g) { return g.balance; }, nullptr},
    {"mean_placement", nullptr, [](const GameRecord&, const RollingFigures& r) { return fixed_text(r.mean_placement, 3); }},
    {"stable_rank", nullptr, [](const GameRecord&, const RollingFigures& r) { return stable_rank_number_text(r.stable_rank); }},
    {"win_rate", nullptr, [](const GameRecord&, const RollingFigures& r) { return rate_text(r.win_rate); }},
    {"deal_in_rate", nullptr, [](const GameRecord&, const RollingFigures& r) { return rate_text(r.deal_in_rate); }},
    {"riichi_rate", nullptr, [](const GameRecord&, const RollingFigures& r) { return rate_text(r.riichi_rate); }},
    {"call_rate", nullptr, [](const GameRecord&, const RollingFigures& r) { return rate_text(r.call_rate); }},
    {"total_points", nullptr, [](const GameRecord&, const RollingFigures& r) { return signed_text(r.total_points, 1); }},
}};
// clang-format on

std::string cell_text(const GameColumn& column, const GameRecord& game,
                      const RollingFigures& rolling) {
  // This test must come first, because a count column has no text function to call. The rolling
  // figures play no part here: a placement of 2 reaches integer_text as the plain integer 2.
  if (column.is_count()) return report::integer_text(column.count(game));
  return column.text(game, rolling);
}

}  // namespace history
