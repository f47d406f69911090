/*
 * Turns a run's counters into five tables of text. One list of codes and labels drives the first
 * three: a single pass over it looks up each count and lets the code decide which table gets the
 * row. Ratios are per win, so a yaku gets a share of the wins and a dora code an average number of
 * tiles. The totals and the classification come straight from the scalar counters.
 */
#include "hands/report_tables.h"

#include <string>
#include <vector>

#include "gamelog/win_tag.h"
#include "report/format.h"

namespace hands {

// clang-format off
const std::array<Yaku, 55> YAKU = {{
    {0, "門前ツモ"},    {1, "立直"},          {2, "一発"},      {3, "槍槓"},
    {4, "嶺上開花"},    {5, "海底摸月"},      {6, "河底撈魚"},  {7, "平和"},
    {8, "断幺九"},      {9, "一盃口"},        {10, "自風 東"},  {11, "自風 南"},
    {12, "自風 西"},    {13, "自風 北"},      {14, "場風 東"},  {15, "場風 南"},
    {16, "場風 西"},    {17, "場風 北"},      {18, "役牌 白"},  {19, "役牌 發"},
    {20, "役牌 中"},    {21, "両立直"},       {22, "七対子"},   {23, "チャンタ"},
    {24, "一気通貫"},   {25, "三色同順"},     {26, "三色同刻"}, {27, "三槓子"},
    {28, "対々和"},     {29, "三暗刻"},       {30, "小三元"},   {31, "混老頭"},
    {32, "二盃口"},     {33, "純チャン"},     {34, "混一色"},   {35, "清一色"},
    {37, "天和"},       {38, "地和"},         {39, "大三元"},   {40, "四暗刻"},
    {41, "四暗刻単騎"}, {42, "字一色"},       {43, "緑一色"},   {44, "清老頭"},
    {45, "九蓮宝燈"},   {46, "純正九蓮宝燈"}, {47, "国士無双"}, {48, "国士無双13面"},
    {49, "大四喜"},     {50, "小四喜"},       {51, "四槓子"},   {gamelog::YAKU_COUNTED_YAKUMAN, "数え役満"},
    {52, "ドラ"},       {53, "裏ドラ"},       {54, "赤ドラ"},
}};
// clang-format on

namespace {

using report::fixed_text;
using report::integer_text;

using gamelog::is_dora;
using gamelog::YAKU_FIRST_VALUE_TILE;
using gamelog::YAKU_LAST_VALUE_TILE;

// Uses find because the counters are const and a code that never came up has no entry; such a code
// reads as 0.
std::int64_t entry(const Counters& c, std::int32_t code) {
  const auto found = c.yaku_counts.find(code);
  return found == c.yaku_counts.end() ? 0 : found->second;
}

std::string percent_text(double ratio) {
  return fixed_text(ratio * 100, 2) + "%";
}
std::string tiles_text(double ratio) {
  return fixed_text(ratio, 2) + "枚";
}

std::vector<std::string> yaku_texts(const Counters& c, std::int32_t code) {
  // An entry exists only after a win, so its ratio never divides by zero.
  const bool counted = c.yaku_counts.contains(code);
  const std::int64_t count = entry(c, code);
  const double ratio = counted ? static_cast<double>(count) / static_cast<double>(c.wins) : 0.0;
  // With 8 wins, a yaku counted 2 times gives 0.25 and shows as 25.00%, while 12 dora tiles give
  // 1.50 tiles per win.
  return {integer_text(count), is_dora(code) ? tiles_text(ratio) : percent_text(ratio)};
}

bool odd_banded(std::size_t index) {
  return index % 2 == 1;
}
// Ignores its argument, so the same width applies whatever text it is asked about.
std::size_t same_width(std::string_view) {
  return VALUE_CHARS;
}

report::Table table(int column, int label_width, std::vector<std::string> headings,
                    const report::RowsByLabel& rows) {
  // All columns start at the value width and the first is then set to the label width, so headings
  // must not be empty. Their number is read here, before they are moved away below.
  std::vector<int> widths(headings.size(), VALUE_COLUMN_WIDTH);
  widths[0] = label_width;
  return report::make_table({column, std::move(widths), std::move(headings)}, rows, same_width,
                            odd_banded);
}

}  // namespace

report::Report build_report(const Counters& c) {
  report::RowsByLabel first_yaku;
  report::RowsByLabel second_yaku;
  report::RowsByLabel yakuman;

  // Sums yaku, not wins: a win with two value tiles adds 2. The ratio below can therefore pass
  // 100%, as when 3 wins hold 4 value tiles between them and give 133.33%.
  std::int64_t value_tiles = 0;
  for (std::int32_t code = YAKU_FIRST_VALUE_TILE; code <= YAKU_LAST_VALUE_TILE; ++code) {
    value_tiles += entry(c, code);
  }
  for (const Yaku& yaku : YAKU) {
    // Codes up to 20 go to the first table, 21 to 35 and the dora codes to the second, and 37 to
    // 51 and 99 to the yakuman table. The dora codes need their own test because they lie above
    // the ordinary yaku, where the last branch would take them.
    if (yaku.code <= YAKU_LAST_VALUE_TILE) {
      // The value tiles stand each on their own row, after a row of their sum.
      if (yaku.code == YAKU_FIRST_VALUE_TILE) {
        first_yaku.set("翻牌", {integer_text(value_tiles),
                                value_tiles > 0 ? percent_text(static_cast<double>(value_tiles) /
                                                               static_cast<double>(c.wins))
                                                : "0.00%"});
      }
      first_yaku.set(yaku.label, yaku_texts(c, yaku.code));
    } else if (yaku.code <= gamelog::YAKU_CHINITSU || is_dora(yaku.code)) {
      second_yaku.set(yaku.label, yaku_texts(c, yaku.code));
    } else {
      yakuman.set(yaku.label, yaku_texts(c, yaku.code));
    }
  }
  // The three dora counts are tiles, so they can be added up: 30, 6 and 4 tiles over 20 wins give
  // 2.00 per win.
  const std::int64_t dora = entry(c, gamelog::YAKU_DORA) + entry(c, gamelog::YAKU_URA_DORA) +
                            entry(c, gamelog::YAKU_AKA_DORA);
  second_yaku.set(
      "ドラ合計",
      {integer_text(dora),
       tiles_text(c.wins != 0 ? static_cast<double>(dora) / static_cast<double>(c.wins) : 0.0)});

  report::RowsByLabel totals;
  totals.set("試合数", {integer_text(c.games)});
  totals.set("和了数", {integer_text(c.wins)});

  // The classes overlap, so their shares need not add up to 100%: a win of 3 han counts in its han
  // row and also as below mangan or mangan, depending on its fu.
  const std::pair<std::string_view, std::int64_t> classes[] = {
      {"1翻", c.one_han_wins},           {"2翻", c.two_han_wins},      {"3翻", c.three_han_wins},
      {"満貫未満", c.below_mangan_wins}, {"満貫", c.mangan_wins},      {"跳満", c.haneman_wins},
      {"倍満", c.baiman_wins},           {"三倍満", c.sanbaiman_wins}, {"役満", c.yakuman_wins},
  };
  report::RowsByLabel classification;
  for (const auto& [label, count] : classes) {
    // Without wins a class shows dashes, whereas the yaku rows above show a zero ratio.
    classification.set(
        label, {c.wins > 0 ? percent_text(static_cast<double>(count) / static_cast<double>(c.wins))
                           : "---"});
  }

  report::Report result{"hands", {}, {}};
  result.tables.push_back(table(1, LABEL_COLUMN_WIDTH, {"役名", "回数", "割合"}, first_yaku));
  result.tables.push_back(table(2, LABEL_COLUMN_WIDTH, {"役名", "回数", "割合"}, second_yaku));
  result.tables.push_back(table(3, YAKUMAN_LABEL_WIDTH, {"役満", "回数", "割合"}, yakuman));
  // The last two tables are both given column 4; the first three have a column each.
  result.tables.push_back(table(4, LABEL_COLUMN_WIDTH, {"総合", ""}, totals));
  result.tables.push_back(table(4, LABEL_COLUMN_WIDTH, {"分類", "割合"}, classification));
  return result;
}

}  // namespace hands
