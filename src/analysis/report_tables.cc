/*
 * Lays the finished figures out as the report's tables. build_tables hands the figure list to each
 * table function except the totals table, which reads the counters; each function picks the
 * figures that carry its table's name, in list order, turns them into cell texts and adds them as
 * rows to a TableBuilder. Two tables also set top-room reference values beside the figures,
 * matched by position and not by label, so the order of the figure list matters.
 */
#include "analysis/report_tables.h"

#include <string>
#include <string_view>

#include "analysis/reference.h"
#include "report/format.h"

namespace analysis {
namespace {

// A value column: its heading, its width in pixels and the characters its texts are
// right-justified to.
struct Column {
  std::string_view heading;
  int width;
  std::size_t chars;
};

constexpr int LABEL_WIDTH = 110;
constexpr Column VALUE = {"値", 60, 6};
constexpr Column OUT_OF = {"件数", 100, 13};
constexpr Column INTERVAL = {"95%区間", 100, 11};
constexpr Column REFERENCE = {"参考", 50, 5};
constexpr Column MEAN_SHANTEN = {"平均向聴", 70, 6};
constexpr Column HANDS = {"局数", 70, 8};
// The totals table: its rows name what they count, so its value column needs no heading.
constexpr Column TOTAL = {"", 70, 8};

constexpr int REFERENCE_DECIMALS = 2;
constexpr int REFERENCE_SHARE_DECIMALS = 3;

struct TableBuilder {
  int column;
  std::string_view title;
  std::vector<Column> columns;
  report::Table table{};

  // Call it once, after the last row, because it moves the table out of the builder. Widths and
  // headings both begin with the label column, whose heading is the table's title, so they stay in
  // step with each other.
  report::Table finish() {
    table.column = column;
    table.widths = {LABEL_WIDTH};
    table.headings = {std::string(title)};
    for (const Column& c : columns) {
      table.widths.push_back(c.width);
      table.headings.emplace_back(c.heading);
    }
    return std::move(table);
  }

  void row(std::string label, const std::vector<std::string>& texts) {
    // The last field marks every second row. The size is read before this row is added, so the
    // first row gives 0 % 2, false, and the second 1 % 2, true.
    report::Row row{std::move(label), {}, table.rows.size() % 2 == 1};
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // The loop runs over the columns, not the texts: a missing text becomes an empty cell, and
      // texts beyond the last column are dropped.
      row.values.push_back(report::rjust(i < texts.size() ? texts[i] : "", columns[i].chars));
    }
    table.rows.push_back(std::move(row));
  }
};

// The value, what it is out of, and for a share its interval.
std::vector<std::string> figure_texts(const Figure& figure) {
  switch (figure.kind) {
    case FigureKind::share:
      // A share of 37 out of 120 shows "37/120" in the second cell. With a denominator of 0 the
      // interval cell stays empty.
      return {figure.value,
              report::integer_text(figure.count) + "/" + report::integer_text(figure.of),
              figure.of != 0 ? figure.low + "-" + figure.high : ""};
    case FigureKind::mean:
      return {figure.value, report::integer_text(figure.of), ""};
    case FigureKind::count:
      break;
  }
  return {figure.value, "", ""};
}

void add_figures(TableBuilder& builder, const std::vector<Figure>& figures) {
  for (const Figure& figure : figures) {
    if (figure.table == builder.title) builder.row(figure.label, figure_texts(figure));
  }
}

report::Table figure_table(int column, std::string_view title, const std::vector<Figure>& figures) {
  TableBuilder builder{column, title, {VALUE, OUT_OF, INTERVAL}};
  add_figures(builder, figures);
  return builder.finish();
}

// The starting hands beside the top-room shares.
report::Table starting_hand_table(const std::vector<Figure>& figures) {
  TableBuilder builder{1, STARTING_HAND_TABLE, {VALUE, OUT_OF, INTERVAL, REFERENCE}};
  int shanten = 0;
  for (const Figure& figure : figures) {
    if (figure.table != STARTING_HAND_TABLE) continue;
    std::vector<std::string> texts = figure_texts(figure);
    // Only share rows take a reference, and `shanten` advances only with them, so the first share
    // is set beside 0 shanten, the next beside 1. Other rows get an empty reference cell. The
    // percentages are divided by 100 first: 36.2 becomes 0.362, hence the three decimals.
    if (figure.kind == FigureKind::share && shanten <= MAX_STARTING_SHANTEN) {
      texts.push_back(report::fixed_text(REFERENCE_STARTING_SHANTEN_PERCENT[shanten++] / 100,
                                         REFERENCE_SHARE_DECIMALS));
    }
    builder.row(figure.label, texts);
  }
  return builder.finish();
}

report::Table by_turn_table(const std::vector<Figure>& figures) {
  TableBuilder builder{4, BY_TURN_TABLE, {MEAN_SHANTEN, HANDS, REFERENCE}};
  // Counts the rows made so far, so the first matching figure is set beside turn 0. A figure after
  // LAST_CHART_TURN is left out, as the reference array has no entry for it.
  int turn = 0;
  for (const Figure& figure : figures) {
    if (figure.table != BY_TURN_TABLE || turn > LAST_CHART_TURN) continue;
    builder.row(figure.label,
                {figure.value, report::integer_text(figure.of),
                 report::fixed_text(REFERENCE_SHANTEN_BY_TURN[turn++], REFERENCE_DECIMALS)});
  }
  return builder.finish();
}

report::Table totals_table(const Counters& counters) {
  TableBuilder builder{1, "集計対象", {TOTAL}};
  builder.row("試合数", {report::integer_text(counters.games)});
  builder.row("局数", {report::integer_text(counters.rounds)});
  return builder.finish();
}

}  // namespace

std::vector<report::Table> build_tables(const Counters& counters,
                                        const std::vector<Figure>& figures) {
  return {totals_table(counters),
          starting_hand_table(figures),
          figure_table(1, TENPAI_TABLE, figures),
          figure_table(2, RIICHI_TABLE, figures),
          figure_table(3, DEAL_IN_TABLE, figures),
          figure_table(3, CALLS_TABLE, figures),
          by_turn_table(figures)};
}

}  // namespace analysis
