#include "overall/report_tables.h"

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

std::optional<double> ratio(std::int64_t numerator, std::int64_t divisor) {
  if (divisor == 0) return std::nullopt;
  return static_cast<double>(numerator) / static_cast<double>(divisor);
}

enum class Format { decimals3, decimals2, truncated };

// One row of a table computed from the counters: its value, or nothing when
// the divisor is 0 and `fallback` stands in.
struct RowSpec {
  std::string_view label;
  Format format;
  std::string_view fallback;
  std::optional<double> (*value)(const Counters&);
};

constexpr std::string_view NO_VALUE = "---";
constexpr std::string_view NO_INCOME = "0.00";

std::string format_value(const RowSpec& row, const Counters& c) {
  const std::optional<double> value = row.value(c);
  if (!value) return std::string(row.fallback);
  switch (row.format) {
    case Format::decimals3:
      return fixed_text(*value, 3);
    case Format::decimals2:
      return fixed_text(*value, 2);
    case Format::truncated:
      return report::truncated_text(*value);
  }
  return {};
}

// The rows of the six counter tables, one line each.
// clang-format off

// 終局データ.
constexpr RowSpec END_ROWS[] = {
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari), c.sum_init_cnt); }},
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_houju), c.sum_init_cnt); }},
    {"副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_cnt), c.sum_init_cnt); }},
    {"立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_cnt), c.sum_init_cnt); }},
    {"流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_end) + all(c.sum_end_sp), c.sum_init_cnt); }},
    {"横移動率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_yokoidou), c.sum_init_cnt); }},
    {"被ツモ率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_tsumorare), c.sum_init_cnt); }},
    {"局収支", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(all(c.sum_plus) + all(c.sum_minus), c.sum_init_cnt); }},
    {"局収入", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(all(c.sum_plus), c.sum_init_cnt); }},
    {"局支出", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(all(c.sum_minus), c.sum_init_cnt); }},
    {"親局収支", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.sum_plus[0] + c.sum_minus[0], c.sum_init[0]); }},
    {"親局収入", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.sum_plus[0], c.sum_init[0]); }},
    {"親局支出", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.sum_minus[0], c.sum_init[0]); }},
    {"子局収支", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.sum_plus[1] + c.sum_minus[1], c.sum_init[1]); }},
    {"子局収入", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.sum_plus[1], c.sum_init[1]); }},
    {"子局支出", Format::decimals2, NO_INCOME, [](const Counters& c) { return ratio(c.sum_minus[1], c.sum_init[1]); }},
};

// 和了データ.
constexpr RowSpec WIN_ROWS[] = {
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari), c.sum_init_cnt); }},
    {"和了素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari_soten), all(c.sum_agari)); }},
    {"満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari_man), all(c.sum_agari)); }},
    {"親和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_agari[0], c.sum_init[0]); }},
    {"親和了素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_agari_soten[0], c.sum_agari[0]); }},
    {"親満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_agari_man[0], c.sum_agari[0]); }},
    {"子和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_agari[1], c.sum_init[1]); }},
    {"子和了素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_agari_soten[1], c.sum_agari[1]); }},
    {"子満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_agari_man[1], c.sum_agari[1]); }},
    {"和了巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari_jun), all(c.sum_agari)); }},
    {"一色率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari_color), all(c.sum_agari)); }},
    {"平和率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari_pinfu), all(c.sum_agari)); }},
    {"ドラ数", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_agari_dora), all(c.sum_agari)); }},
};

// 放銃データ.
constexpr RowSpec DEAL_IN_ROWS[] = {
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_houju), c.sum_init_cnt); }},
    {"放銃素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_houju_soten), all(c.sum_houju)); }},
    {"親放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_houju[0], c.sum_init[0]); }},
    {"親放銃素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_houju_soten[0], c.sum_houju[0]); }},
    {"子放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_houju[1], c.sum_init[1]); }},
    {"子放銃素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_houju_soten[1], c.sum_houju[1]); }},
    {"7700↑放銃", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_houju_man), all(c.sum_houju)); }},
    {"放銃巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_houju_jun), all(c.sum_houju)); }},
};

// 流局データ.
constexpr RowSpec DRAW_ROWS[] = {
    {"流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_end) + all(c.sum_end_sp), c.sum_init_cnt); }},
    {"通常流局", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_end), c.sum_init_cnt); }},
    {"途中流局", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_end_sp), c.sum_init_cnt); }},
    {"聴牌率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_end_tenpai), all(c.sum_end)); }},
    {"不聴率", Format::decimals3, NO_VALUE, [](const Counters& c) {
       const std::optional<double> tenpai = ratio(all(c.sum_end_tenpai), all(c.sum_end));
       return tenpai ? std::optional<double>(1.0 - *tenpai) : std::nullopt;
     }},
    {"流局時収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_end_plus) + all(c.sum_end_minus), all(c.sum_end)); }},
};

// 立直データ.
constexpr RowSpec RIICHI_ROWS[] = {
    {"立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_cnt), c.sum_init_cnt); }},
    {"収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_plus) + all(c.sum_r_minus), all(c.sum_r_cnt)); }},
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_agari), all(c.sum_r_cnt)); }},
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_houju), all(c.sum_r_cnt)); }},
    {"流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_end), all(c.sum_r_cnt)); }},
    {"素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_soten), all(c.sum_r_agari)); }},
    {"満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_man), all(c.sum_r_agari)); }},
    {"親立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_cnt[0], c.sum_init[0]); }},
    {"親収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_plus[0] + c.sum_r_minus[0], c.sum_r_cnt[0]); }},
    {"親和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_agari[0], c.sum_r_cnt[0]); }},
    {"親放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_houju[0], c.sum_r_cnt[0]); }},
    {"親流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_end[0], c.sum_r_cnt[0]); }},
    {"親素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_soten[0], c.sum_r_agari[0]); }},
    {"親満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_man[0], c.sum_r_agari[0]); }},
    {"子立直率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_cnt[1], c.sum_init[1]); }},
    {"子収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_plus[1] + c.sum_r_minus[1], c.sum_r_cnt[1]); }},
    {"子和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_agari[1], c.sum_r_cnt[1]); }},
    {"子放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_houju[1], c.sum_r_cnt[1]); }},
    {"子流局率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_end[1], c.sum_r_cnt[1]); }},
    {"子素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_soten[1], c.sum_r_agari[1]); }},
    {"子満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_r_man[1], c.sum_r_agari[1]); }},
    {"宣言巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_jun), all(c.sum_r_cnt)); }},
    {"和了巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_agari_jun), all(c.sum_r_agari)); }},
    {"ロン率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_deagari), all(c.sum_r_agari)); }},
    {"ツモ率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_tsumo), all(c.sum_r_agari)); }},
    {"一発率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_i_deagari) + all(c.sum_r_i_tsumo), all(c.sum_r_agari)); }},
    {"一発ロン", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_i_deagari), all(c.sum_r_agari)); }},
    {"一発ツモ", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_i_tsumo), all(c.sum_r_agari)); }},
    {"裏枚数", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_r_ura), all(c.sum_r_agari)); }},
};

// 副露データ.
constexpr RowSpec CALL_ROWS[] = {
    {"副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_cnt), c.sum_init_cnt); }},
    {"収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_plus) + all(c.sum_n_minus), all(c.sum_n_cnt)); }},
    {"和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_agari), all(c.sum_n_cnt)); }},
    {"放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_houju), all(c.sum_n_cnt)); }},
    {"素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_soten), all(c.sum_n_agari)); }},
    {"満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_man), all(c.sum_n_agari)); }},
    {"親副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_cnt[0], c.sum_init[0]); }},
    {"親収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_plus[0] + c.sum_n_minus[0], c.sum_n_cnt[0]); }},
    {"親和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_agari[0], c.sum_n_cnt[0]); }},
    {"親放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_houju[0], c.sum_n_cnt[0]); }},
    {"親素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_soten[0], c.sum_n_agari[0]); }},
    {"親満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_man[0], c.sum_n_agari[0]); }},
    {"子副露率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_cnt[1], c.sum_init[1]); }},
    {"子収支", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_plus[1] + c.sum_n_minus[1], c.sum_n_cnt[1]); }},
    {"子和了率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_agari[1], c.sum_n_cnt[1]); }},
    {"子放銃率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_houju[1], c.sum_n_cnt[1]); }},
    {"子素点", Format::truncated, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_soten[1], c.sum_n_agari[1]); }},
    {"子満貫↑率", Format::decimals3, NO_VALUE, [](const Counters& c) { return ratio(c.sum_n_man[1], c.sum_n_agari[1]); }},
    {"副露巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_jun), all(c.sum_n_cnt)); }},
    {"和了巡目", Format::decimals2, NO_VALUE, [](const Counters& c) { return ratio(all(c.sum_n_agari_jun), all(c.sum_n_agari)); }},
};

// clang-format on

// Banding rules by row index.
bool summary_banded(std::size_t i) {
  return i >= 9 ? i % 2 == 1 : i >= 1 && i <= 4;
}
bool end_banded(std::size_t i) {
  return i > 12 ? true : i > 9 ? false : i > 6 ? true : i % 2 == 1;
}
bool win_banded(std::size_t i) {
  return i >= 9 ? i % 2 == 1 : i >= 3 && i <= 5;
}
bool deal_in_banded(std::size_t i) {
  return i >= 6 ? i % 2 == 0 : i == 2 || i == 3;
}
bool draw_banded(std::size_t i) {
  return i % 2 == 1;
}
bool riichi_banded(std::size_t i) {
  return i >= 21 ? i % 2 == 1 : i >= 7 && i <= 13;
}
bool call_banded(std::size_t i) {
  return i >= 18 ? i % 2 == 0 : i >= 6 && i <= 11;
}

struct TableSpec {
  std::string_view title;
  int column;
  std::span<const RowSpec> rows;
  report::BandingRule banded;
};

const TableSpec COUNTER_TABLES[] = {
    {"終局データ", 1, END_ROWS, end_banded},         {"和了データ", 2, WIN_ROWS, win_banded},
    {"放銃データ", 2, DEAL_IN_ROWS, deal_in_banded}, {"流局データ", 2, DRAW_ROWS, draw_banded},
    {"立直データ", 3, RIICHI_ROWS, riichi_banded},   {"副露データ", 4, CALL_ROWS, call_banded},
};

report::TableLayout layout(std::string_view title, int column) {
  return {column, {BASE_T_WIDTH, BASE_B_WIDTH}, {std::string(title), ""}};
}

std::size_t same_width(std::string_view) {
  return RJUST;
}

// 得点: one decimal, "+" in front of a positive total.
std::string points_text(double sum_pt) {
  const std::string text = fixed_text(sum_pt, 1);
  return sum_pt > 0 ? "+" + text : text;
}

// 総合データ.
report::ResultMap summary_rows(const Counters& c, std::int64_t players) {
  report::ResultMap rows;
  const auto set = [&rows](std::string_view label, std::string text) {
    rows.set(label, {std::move(text)});
  };
  const std::int64_t places[] = {c.sum_cnt_1, c.sum_cnt_2, c.sum_cnt_3, c.sum_cnt_4};
  const std::string_view place_labels[] = {"1位", "2位", "3位", "4位"};
  const std::string_view rate_labels[] = {"1位率", "2位率", "3位率", "4位率"};

  if (c.sum_game_cnt <= 0) {
    set("試合数", "0");
    for (const std::string_view label : place_labels) set(label, "0");
    for (const std::string_view label : rate_labels) set(label, "0.000");
    set("平均順位", "---");
    set("安定段位", "---");
    set("得点", "0.0");
    set("局数", "0");
    set("他家段位", "---");
    set("他家R", "---");
    return rows;
  }

  const double games = static_cast<double>(c.sum_game_cnt);
  const int opponents = players == 1 ? 3 : 2;
  set("試合数", integer_text(c.sum_game_cnt));
  for (std::size_t i = 0; i < 4; ++i) set(place_labels[i], integer_text(places[i]));
  for (std::size_t i = 0; i < 4; ++i) {
    set(rate_labels[i], fixed_text(static_cast<double>(places[i]) / games, 3));
  }
  const std::int64_t place_sum = places[0] + 2 * places[1] + 3 * places[2] + 4 * places[3];
  set("平均順位", fixed_text(static_cast<double>(place_sum) / games, 3));
  set("安定段位", stable_rank_text(c, players));
  set("局数", integer_text(c.sum_init_cnt));
  set("得点", points_text(c.sum_pt));
  set("他家段位", opponents_rank_text(c, opponents));
  set("他家R", fixed_text(c.sum_rate / games / static_cast<double>(opponents), 2));
  return rows;
}

}  // namespace

report::Report build_report(const Counters& c, std::int64_t players) {
  report::Report result{"overall", {}};
  result.tables.push_back(report::make_table(
      layout("総合データ", 1), summary_rows(c, players),
      [](std::string_view label) {
        return label.find("段位") != std::string_view::npos ? RJUST - 1 : RJUST;
      },
      summary_banded));
  for (const TableSpec& table : COUNTER_TABLES) {
    report::ResultMap rows;
    for (const RowSpec& row : table.rows) rows.set(row.label, {format_value(row, c)});
    result.tables.push_back(
        report::make_table(layout(table.title, table.column), rows, same_width, table.banded));
  }
  return result;
}

}  // namespace overall
