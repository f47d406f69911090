#include "situations/report_tables.h"

#include "report/figure_table.h"
#include "situations/figures.h"

namespace situations {
namespace {

using report::FigureTableBuilder;

// The totals table: its rows name what they count, so its value column needs no heading.
constexpr report::FigureColumn TOTAL = {"", 70, 8};
// Wide enough for the longest labels of each table ("4位入り 平均着順", "被立直放銃率 2向聴以上").
constexpr int LAST_ROUND_LABEL_WIDTH = 130;
constexpr int FACING_LABEL_WIDTH = 170;

report::Table table(int column, std::string_view title, int label_width,
                    const std::vector<report::Figure>& figures) {
  FigureTableBuilder builder(column, title,
                             {report::VALUE_COLUMN, report::OUT_OF_COLUMN, report::INTERVAL_COLUMN},
                             label_width);
  builder.add_figures(figures);
  return builder.finish();
}

report::Table totals_table(const std::vector<report::Figure>& figures) {
  FigureTableBuilder builder(1, TOTALS_TABLE, {TOTAL});
  for (const report::Figure& figure : figures) {
    if (figure.table == TOTALS_TABLE) builder.row(figure.label, {figure.value});
  }
  return builder.finish();
}

}  // namespace

std::vector<report::Table> build_tables(const std::vector<report::Figure>& figures) {
  return {totals_table(figures),
          table(1, LAST_ROUND_TABLE, LAST_ROUND_LABEL_WIDTH, figures),
          table(2, FACING_RIICHI_TABLE, FACING_LABEL_WIDTH, figures),
          report::figure_table(2, DEALER_TABLE, figures),
          report::figure_table(3, BY_SEAT_TABLE, figures),
          report::figure_table(3, BY_HOUR_TABLE, figures),
          report::figure_table(3, BY_WEEKDAY_TABLE, figures)};
}

}  // namespace situations
