/*
 * Turns the counters of a run into the text tables of the report, without changing the counters.
 * The summary table is built by hand in summary_rows(), because its texts depend on the player
 * filter and on whether any game was counted. The other six tables are data: each RowSpec pairs a
 * label with a small function that divides two counters, and format_value() turns the result into
 * text or the row's fallback. build_report() puts the summary first, then walks COUNTER_TABLES in
 * order, handing each set of rows to report::make_table() with a layout, a width rule and a
 * shading rule.
 */
#include "overall/report_tables.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "overall/rank.h"
#include "report/format.h"

namespace overall {
namespace {

using report::fixed_text;
using report::integer_text;

// Divides two counters, or gives nothing for a zero divisor, so that each row can choose its own
// text for "no data". The numerator may be negative: losses are booked as negative amounts, so the
// income rows add gains and losses before they call this. Gains of 9000 and losses of -12000 over
// 4 rounds give -750.
std::optional<double> ratio(std::int64_t numerator, std::int64_t divisor) {
  // Without this test a run with no wins, say, would show the text of NaN or infinity in its
  // per-win rows.
  if (divisor == 0) return std::nullopt;
  // Both counters are converted before the division; as integers, 1 win in 4 rounds would give 0
  // and not 0.25.
  return static_cast<double>(numerator) / static_cast<double>(divisor);
}

// How a value becomes text. Rates and dora counts take three decimals, turn numbers and per-round
// income two, and average point amounts go through report::truncated_text(). A new entry also
// needs its case in format_value().
enum class Format { decimals3, decimals2, truncated };

// One row of a table computed from the counters: its value, or nothing when
// the divisor is 0 and `fallback` stands in.
struct RowSpec {
  // The key under which build_report() stores the row, so it must be unique within its table. The
  // same label may stand in several tables: 和了率 is in four of them, with different divisors.
  std::string_view label;
  // Used only when `value` gives a number; the fallback is shown as it stands.
  Format format;
  // Must view text that outlives the table, such as the constants below, since only a view is
  // kept.
  std::string_view fallback;
  // A plain function pointer, so the lambdas in the tables must not capture anything; all they
  // need has to come from the counters. That also lets the tables be compile-time constants.
  std::optional<double> (*value)(const Counters&);
};

// For rates and averages whose divisor is 0: there is nothing to measure, which is not the same as
// a rate of 0.000.
constexpr std::string_view NO_VALUE = "---";
// For the nine income rows of 終局データ, which show zero when no round was played. It is written with
// two decimals to match their format; the 収支 rows of the riichi and call tables use NO_VALUE
// instead.
constexpr std::string_view NO_INCOME = "0.00";

std::string format_value(const RowSpec& row, const Counters& c) {
  // Computed once and kept, since the same result decides between fallback and number and is then
  // formatted.
  const std::optional<double> value = row.value(c);
  // Tests whether there is a value, not whether it is zero: no deal-ins in 10 rounds still prints
  // as 0.000.
  if (!value) return std::string(row.fallback);
  // Has no default case, so that a compiler can warn when a Format is added but not handled here.
  switch (row.format) {
    case Format::decimals3:
      return fixed_text(*value, 3);
    case Format::decimals2:
      return fixed_text(*value, 2);
    case Format::truncated:
      return report::truncated_text(*value);
  }
  // Not reached for the three formats above, which all return; it gives the function a result on
  // every path.
  return {};
}

// The rows of the six counter tables, one line each.
// clang-format off

// 終局データ.
constexpr RowSpec END_ROWS[] = {
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.wins), all(c.rounds)); }},
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.deal_ins), all(c.rounds)); }},
    {"副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.called_rounds), all(c.rounds)); }},
    {"立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_declarations), all(c.rounds)); }},
    {"流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.exhaustive_draws) + all(c.abortive_draws), all(c.rounds)); }},
    {"横移動率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.ron_between_others), all(c.rounds)); }},
    {"被ツモ率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.others_tsumo), all(c.rounds)); }},
    {"局収支", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(all(c.gains) + all(c.losses), all(c.rounds)); }},
    {"局収入", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(all(c.gains), all(c.rounds)); }},
    {"局支出", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(all(c.losses), all(c.rounds)); }},
    {"親局収支", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.gains[DEALER] + c.losses[DEALER], c.rounds[DEALER]); }},
    {"親局収入", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.gains[DEALER], c.rounds[DEALER]); }},
    {"親局支出", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.losses[DEALER], c.rounds[DEALER]); }},
    {"子局収支", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.gains[NON_DEALER] + c.losses[NON_DEALER], c.rounds[NON_DEALER]); }},
    {"子局収入", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.gains[NON_DEALER], c.rounds[NON_DEALER]); }},
    {"子局支出", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.losses[NON_DEALER], c.rounds[NON_DEALER]); }},
};

// 和了データ.
constexpr RowSpec WIN_ROWS[] = {
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.wins), all(c.rounds)); }},
    {"和了素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.win_point_sum), all(c.wins)); }},
    {"満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.mangan_wins), all(c.wins)); }},
    {"親和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.wins[DEALER], c.rounds[DEALER]); }},
    {"親和了素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.win_point_sum[DEALER], c.wins[DEALER]); }},
    {"親満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.mangan_wins[DEALER], c.wins[DEALER]); }},
    {"子和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.wins[NON_DEALER], c.rounds[NON_DEALER]); }},
    {"子和了素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.win_point_sum[NON_DEALER], c.wins[NON_DEALER]); }},
    {"子満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.mangan_wins[NON_DEALER], c.wins[NON_DEALER]); }},
    {"和了巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.win_turn_sum), all(c.wins)); }},
    {"一色率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.one_suit_wins), all(c.wins)); }},
    {"平和率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.pinfu_wins), all(c.wins)); }},
    {"ドラ数", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.win_dora_tiles), all(c.wins)); }},
};

// 放銃データ.
constexpr RowSpec DEAL_IN_ROWS[] = {
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.deal_ins), all(c.rounds)); }},
    {"放銃素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.deal_in_point_sum), all(c.deal_ins)); }},
    {"親放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.deal_ins[DEALER], c.rounds[DEALER]); }},
    {"親放銃素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.deal_in_point_sum[DEALER], c.deal_ins[DEALER]); }},
    {"子放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.deal_ins[NON_DEALER], c.rounds[NON_DEALER]); }},
    {"子放銃素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.deal_in_point_sum[NON_DEALER], c.deal_ins[NON_DEALER]); }},
    {"7700↑放銃", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.deal_ins_7700_up), all(c.deal_ins)); }},
    {"放銃巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.deal_in_turn_sum), all(c.deal_ins)); }},
};

// 流局データ.
constexpr RowSpec DRAW_ROWS[] = {
    {"流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.exhaustive_draws) + all(c.abortive_draws), all(c.rounds)); }},
    {"通常流局", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.exhaustive_draws), all(c.rounds)); }},
    {"途中流局", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.abortive_draws), all(c.rounds)); }},
    {"聴牌率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.tenpai_draws), all(c.exhaustive_draws)); }},
    {"不聴率", Format::decimals3, NO_VALUE, [](const Counters& c) {
       // The share of exhaustive draws in tenpai; abortive draws are in neither count, so they do
       // not lower either rate.
       const std::optional<double> tenpai = ratio(all(c.tenpai_draws), all(c.exhaustive_draws));
       // The complement of the row above: 8 tenpai hands in 20 exhaustive draws give 0.4 there and
       // 0.6 here. With no exhaustive draw, "nothing" is passed on, since 1 minus a missing rate
       // has no meaning. The explicit optional gives both branches of the conditional a common
       // type.
       return tenpai ? std::optional<double>(1.0 - *tenpai) : std::nullopt;
     }},
    {"流局時収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.draw_gains) + all(c.draw_losses), all(c.exhaustive_draws)); }},
};

// 立直データ.
constexpr RowSpec RIICHI_ROWS[] = {
    {"立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_declarations), all(c.rounds)); }},
    {"収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_gains) + all(c.riichi_losses), all(c.riichi_declarations)); }},
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_wins), all(c.riichi_declarations)); }},
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_deal_ins), all(c.riichi_declarations)); }},
    {"流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_draws), all(c.riichi_declarations)); }},
    {"素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_win_point_sum), all(c.riichi_wins)); }},
    {"満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_mangan_wins), all(c.riichi_wins)); }},
    {"親立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_declarations[DEALER], c.rounds[DEALER]); }},
    {"親収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_gains[DEALER] + c.riichi_losses[DEALER], c.riichi_declarations[DEALER]); }},
    {"親和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_wins[DEALER], c.riichi_declarations[DEALER]); }},
    {"親放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_deal_ins[DEALER], c.riichi_declarations[DEALER]); }},
    {"親流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_draws[DEALER], c.riichi_declarations[DEALER]); }},
    {"親素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_win_point_sum[DEALER], c.riichi_wins[DEALER]); }},
    {"親満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_mangan_wins[DEALER], c.riichi_wins[DEALER]); }},
    {"子立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_declarations[NON_DEALER], c.rounds[NON_DEALER]); }},
    {"子収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_gains[NON_DEALER] + c.riichi_losses[NON_DEALER], c.riichi_declarations[NON_DEALER]); }},
    {"子和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_wins[NON_DEALER], c.riichi_declarations[NON_DEALER]); }},
    {"子放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_deal_ins[NON_DEALER], c.riichi_declarations[NON_DEALER]); }},
    {"子流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_draws[NON_DEALER], c.riichi_declarations[NON_DEALER]); }},
    {"子素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_win_point_sum[NON_DEALER], c.riichi_wins[NON_DEALER]); }},
    {"子満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.riichi_mangan_wins[NON_DEALER], c.riichi_wins[NON_DEALER]); }},
    {"宣言巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_declaration_turn_sum), all(c.riichi_declarations)); }},
    {"和了巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_win_turn_sum), all(c.riichi_wins)); }},
    {"ロン率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_ron_wins), all(c.riichi_wins)); }},
    {"ツモ率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_tsumo_wins), all(c.riichi_wins)); }},
    {"一発率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_ippatsu_ron_wins) + all(c.riichi_ippatsu_tsumo_wins), all(c.riichi_wins)); }},
    {"一発ロン", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_ippatsu_ron_wins), all(c.riichi_wins)); }},
    {"一発ツモ", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_ippatsu_tsumo_wins), all(c.riichi_wins)); }},
    {"裏枚数", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.riichi_ura_dora_tiles), all(c.riichi_wins)); }},
};

// 副露データ.
constexpr RowSpec CALL_ROWS[] = {
    {"副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.called_rounds), all(c.rounds)); }},
    {"収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.call_gains) + all(c.call_losses), all(c.called_rounds)); }},
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.call_wins), all(c.called_rounds)); }},
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.call_deal_ins), all(c.called_rounds)); }},
    {"素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.call_win_point_sum), all(c.call_wins)); }},
    {"満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.call_mangan_wins), all(c.call_wins)); }},
    {"親副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.called_rounds[DEALER], c.rounds[DEALER]); }},
    {"親収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.call_gains[DEALER] + c.call_losses[DEALER], c.called_rounds[DEALER]); }},
    {"親和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.call_wins[DEALER], c.called_rounds[DEALER]); }},
    {"親放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.call_deal_ins[DEALER], c.called_rounds[DEALER]); }},
    {"親素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.call_win_point_sum[DEALER], c.call_wins[DEALER]); }},
    {"親満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.call_mangan_wins[DEALER], c.call_wins[DEALER]); }},
    {"子副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.called_rounds[NON_DEALER], c.rounds[NON_DEALER]); }},
    {"子収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.call_gains[NON_DEALER] + c.call_losses[NON_DEALER], c.called_rounds[NON_DEALER]); }},
    {"子和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.call_wins[NON_DEALER], c.called_rounds[NON_DEALER]); }},
    {"子放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.call_deal_ins[NON_DEALER], c.called_rounds[NON_DEALER]); }},
    {"子素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.call_win_point_sum[NON_DEALER], c.call_wins[NON_DEALER]); }},
    {"子満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.call_mangan_wins[NON_DEALER], c.call_wins[NON_DEALER]); }},
    {"副露巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.first_call_turn_sum), all(c.called_rounds)); }},
    {"和了巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.call_win_turn_sum), all(c.call_wins)); }},
};

// clang-format on

// Which rows of each table are shaded, by 0-based row index: groups of
// related rows, then every other row.
bool summary_banded(std::size_t i) {
  // Shades 1 to 4, leaves 5 to 8 plain, then shades the odd indexes from 9 on.
  return i >= 9 ? i % 2 == 1 : i >= 1 && i <= 4;
}
// Shades 1, 3 and 5, then whole groups of three: 7 to 9 (income over all rounds) and 13 to 15
// (non-dealer), with the dealer group 10 to 12 left plain between them. This rule and the ones
// below hold fixed indexes, so inserting or moving a row in a table means adjusting its rule too.
bool end_banded(std::size_t i) {
  // The tests run from the highest bound down, so each one only has to state its lower end: 11
  // fails the first, passes the second and is plain.
  return i > 12 ? true : i > 9 ? false : i > 6 ? true : i % 2 == 1;
}
// In WIN_ROWS, 3 to 5 are the dealer rows; the single rows from 9 on alternate, shading 9 and 11.
bool win_banded(std::size_t i) {
  return i >= 9 ? i % 2 == 1 : i >= 3 && i <= 5;
}
// In DEAL_IN_ROWS, 2 and 3 are the dealer rows; of the last two rows, 6 is shaded and 7 is not.
bool deal_in_banded(std::size_t i) {
  return i >= 6 ? i % 2 == 0 : i == 2 || i == 3;
}
// DRAW_ROWS has no dealer and non-dealer groups, so it simply alternates, starting plain.
bool draw_banded(std::size_t i) {
  return i % 2 == 1;
}
// In RIICHI_ROWS, 7 to 13 repeat the first seven rows for the dealer and 14 to 20 for the
// non-dealer. Shading the middle block sets the three apart; from 21 on the odd rows are shaded.
bool riichi_banded(std::size_t i) {
  return i >= 21 ? i % 2 == 1 : i >= 7 && i <= 13;
}
// In CALL_ROWS, 6 to 11 are the dealer block between two plain blocks of six; 18 is shaded and 19
// is not.
bool call_banded(std::size_t i) {
  return i >= 18 ? i % 2 == 0 : i >= 6 && i <= 11;
}

// One counter table: what build_report() needs to make it without code of its own.
struct TableSpec {
  std::string_view title;
  // Passed on to the table's layout. Tables may share a number, as the three with 2 do.
  int column;
  // A view of one of the static row arrays; its length follows the array, so an added row is
  // picked up without a change here.
  std::span<const RowSpec> rows;
  // Called with a 0-based row index; must be the rule written for the same row array.
  report::BandingRule banded;
};

// The order here is the order of the tables in the report, after the summary. Adding a table takes
// a row array, a shading rule and an entry here.
const TableSpec COUNTER_TABLES[] = {
    {"終局データ", 1, END_ROWS, end_banded},         {"和了データ", 2, WIN_ROWS, win_banded},
    {"放銃データ", 2, DEAL_IN_ROWS, deal_in_banded}, {"流局データ", 2, DRAW_ROWS, draw_banded},
    {"立直データ", 3, RIICHI_ROWS, riichi_banded},   {"副露データ", 4, CALL_ROWS, call_banded},
};

// Shared by the summary and the counter tables, so that all seven have the same two column widths.
report::TableLayout layout(std::string_view title, int column) {
  return {column, {LABEL_COLUMN_WIDTH, VALUE_COLUMN_WIDTH}, {std::string(title), ""}};
}

// The width rule of the counter tables. It ignores the label, but takes one because make_table()
// asks for a width per label, which the summary table makes use of.
std::size_t same_width(std::string_view) {
  return VALUE_CHARS;
}

// 得点: one decimal, "+" in front of a positive total.
std::string points_text(double final_point_sum) {
  const std::string text = fixed_text(final_point_sum, 1);
  // Zero gets no sign, so it reads "0.0", the same text as in a run without games; 45.3 becomes
  // "+45.3".
  return final_point_sum > 0 ? "+" + text : text;
}

// 総合データ.
report::RowsByLabel summary_rows(const Counters& c, gamelog::PlayerFilter players) {
  report::RowsByLabel rows;
  // Wraps the text in a one-element list, as these tables have a single value beside each label.
  const auto set = [&rows](std::string_view label, std::string text) {
    rows.set(label, {std::move(text)});
  };
  // Index 0 is 1st place and index 3 is 4th, in step with the two label arrays below.
  const std::array<std::int64_t, 4>& places = c.placements;
  const std::string_view place_labels[] = {"1位", "2位", "3位", "4位"};
  const std::string_view rate_labels[] = {"1位率", "2位率", "3位率", "4位率"};

  // Handled first because everything below divides by the number of games, and the two rank texts
  // may only be asked for in a run with games. Sets the same labels as the normal path, so the
  // table keeps its rows.
  if (c.games <= 0) {
    set("試合数", "0");
    for (const std::string_view label : place_labels) set(label, "0");
    // Zero with the three decimals of the normal path, not "---" as the averages below have.
    for (const std::string_view label : rate_labels) set(label, "0.000");
    set("平均順位", "---");
    set("安定段位", "---");
    set("得点", "0.0");
    set("局数", "0");
    set("他家段位", "---");
    set("他家R", "---");
    return rows;
  }

  // A double, so that the divisions below keep their fractions.
  const double games = static_cast<double>(c.games);
  // The opponents' sums add up every opponent of every game, so their averages divide by this as
  // well as by the games: a rate sum of 48000 over 10 games with 3 opponents gives 1600.00.
  const int opponents = players == gamelog::PlayerFilter::four ? 3 : 2;
  set("試合数", integer_text(c.games));
  // All four places are written whatever the filter, so a three-player run has its 4位 rows too.
  for (std::size_t i = 0; i < 4; ++i) set(place_labels[i], integer_text(places[i]));
  for (std::size_t i = 0; i < 4; ++i) {
    set(rate_labels[i], fixed_text(static_cast<double>(places[i]) / games, 3));
  }
  // Each place weighted by its number. Places of 4, 3, 2 and 1 games give 4 + 6 + 6 + 4 = 20, and
  // over 10 games an average of 2.000. The sum stays an exact integer until that one division.
  const std::int64_t place_sum = places[0] + 2 * places[1] + 3 * places[2] + 4 * places[3];
  set("平均順位", fixed_text(static_cast<double>(place_sum) / games, 3));
  set("安定段位", stable_rank_text(c, players));
  set("局数", integer_text(all(c.rounds)));
  set("得点", points_text(c.final_point_sum));
  set("他家段位", opponents_rank_text(c, opponents));
  set("他家R", fixed_text(c.opponents_rate_sum / games / static_cast<double>(opponents), 2));
  return rows;
}

}  // namespace

// Works for a run without games as well: the summary has its own branch for it, and the zero
// divisors lead the counter rows to their fallbacks. The filter matters only to the summary table.
report::Report build_report(const Counters& c, gamelog::PlayerFilter players) {
  report::Report result{"overall", {}, {}};
  result.tables.push_back(report::make_table(
      layout("総合データ", 1), summary_rows(c, players),
      [](std::string_view label) {
        // Matches both 安定段位 and 他家段位, which are justified to 7 characters and not 8: their texts
        // hold full-width characters such as 段, which take more room than a digit.
        return label.find("段位") != std::string_view::npos ? VALUE_CHARS - 1 : VALUE_CHARS;
      },
      summary_banded));
  for (const TableSpec& table : COUNTER_TABLES) {
    // A fresh set for each table, since labels such as 和了率 and 収支 return in several tables with
    // different values.
    report::RowsByLabel rows;
    for (const RowSpec& row : table.rows) rows.set(row.label, {format_value(row, c)});
    result.tables.push_back(
        report::make_table(layout(table.title, table.column), rows, same_width, table.banded));
  }
  return result;
}

}  // namespace overall
