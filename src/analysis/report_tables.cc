/*
 * Turns the counters and the computed figures into the report's tables. Its own two figure tables
 * walk the whole figure list and keep the entries whose table name matches, so the order of that
 * list is the order of the rows. They pair figures with the reference arrays by position alone, so
 * the figures have to arrive in ascending order of shanten or turn, without gaps.
 */
#include "analysis/report_tables.h"

#include <string>
#include <string_view>

#include "analysis/reference.h"
#include "report/figure_table.h"
#include "report/format.h"

namespace analysis {
namespace {

using report::figure_texts;
using report::FigureColumn;
using report::FigureTableBuilder;

constexpr FigureColumn REFERENCE = {"参考", 50, 5};
constexpr FigureColumn MEAN_SHANTEN = {"平均向聴", 70, 6};
constexpr FigureColumn HANDS = {"局数", 70, 8};
// The totals table: its rows name what they count, so its value column needs no heading.
constexpr FigureColumn TOTAL = {"", 70, 8};

constexpr int REFERENCE_DECIMALS = 2;
constexpr int REFERENCE_SHARE_DECIMALS = 3;

// The starting hands beside the top-room shares.
report::Table starting_hand_table(const std::vector<Figure>& figures) {
  FigureTableBuilder builder(
      1, STARTING_HAND_TABLE,
      {report::VALUE_COLUMN, report::OUT_OF_COLUMN, report::INTERVAL_COLUMN, REFERENCE});
  int shanten = 0;
  for (const Figure& figure : figures) {
    if (figure.table != STARTING_HAND_TABLE) continue;
    std::vector<std::string> texts = figure_texts(figure);
    // Only a share takes a reference and moves the index on, so any other kind of figure in this
    // table gets no reference cell and does not shift the pairing. The bound keeps a surplus share
    // from reading past the array.
    if (figure.kind == FigureKind::share && shanten <= MAX_STARTING_SHANTEN) {
      // The reference is held in percent and shown as a fraction: 36.2 becomes 0.362, so three
      // decimals keep its tenth of a percent.
      texts.push_back(report::fixed_text(REFERENCE_STARTING_SHANTEN_PERCENT[shanten++] / 100,
                                         REFERENCE_SHARE_DECIMALS));
    }
    builder.row(figure.label, texts);
  }
  return builder.finish();
}

report::Table by_turn_table(const std::vector<Figure>& figures) {
  FigureTableBuilder builder(4, BY_TURN_TABLE, {MEAN_SHANTEN, HANDS, REFERENCE});
  int turn = 0;
  for (const Figure& figure : figures) {
    // The turn advances once per row written, so figures beyond the last charted turn are dropped
    // instead of indexing past the reference array.
    if (figure.table != BY_TURN_TABLE || turn > LAST_CHART_TURN) continue;
    builder.row(figure.label,
                {figure.value, report::integer_text(figure.of),
                 report::fixed_text(REFERENCE_SHANTEN_BY_TURN[turn++], REFERENCE_DECIMALS)});
  }
  return builder.finish();
}

report::Table totals_table(const Counters& counters) {
  FigureTableBuilder builder(1, "集計対象", {TOTAL});
  builder.row("試合数", {report::integer_text(counters.games)});
  builder.row("局数", {report::integer_text(counters.rounds)});
  return builder.finish();
}

}  // namespace

std::vector<report::Table> build_tables(const Counters& counters,
                                        const std::vector<Figure>& figures) {
  return {totals_table(counters),
          starting_hand_table(figures),
          report::figure_table(1, TENPAI_TABLE, figures),
          report::figure_table(2, RIICHI_TABLE, figures),
          report::figure_table(3, DEAL_IN_TABLE, figures),
          report::figure_table(3, CALLS_TABLE, figures),
          by_turn_table(figures)};
}

}  // namespace analysis
