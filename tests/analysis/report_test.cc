// The report of the play analysis: where each table stands, and its rows from the figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "support/table_layout.h"

namespace {

// Every figure has its row in its table, in the figures' order, and each column's texts are
// justified to one length, so that they line up right in the window's fixed-width font.
TEST(AnalysisReport, TablesHoldEveryFigure) {
  analysis::Counters c;
  c.games = 3;
  c.rounds = 25;
  c.starting_shanten[2] = 5;
  c.turn_hands[0] = 25;
  c.turn_shanten_sum[0] = 80;
  const report::Report report = analysis::build_report(c);
  EXPECT_EQ(report.method, "analysis");

  const std::vector<std::pair<int, std::string>> placement = {
      {1, "集計対象"}, {1, "配牌"}, {1, "聴牌"},   {2, "立直"},
      {3, "放銃"},     {3, "副露"}, {4, "巡目別"},
  };
  test_support::expect_table_layout(report.tables, placement);
  std::vector<std::string> labels;
  for (std::size_t t = 1; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
    for (const report::Row& row : table.rows) labels.push_back(row.label);
  }
  std::vector<std::string> figure_labels;
  for (const report::Figure& figure : report.figures) figure_labels.push_back(figure.label);
  EXPECT_EQ(labels, figure_labels);

  const report::Table& starting = report.tables[1];
  EXPECT_EQ(starting.rows[2].values[0], " 0.200");  // 5 of 25 with 2 shanten
  EXPECT_EQ(starting.rows[2].values[1], "         5/25");
  EXPECT_EQ(starting.rows[2].values[3], "0.094");  // the top-room share beside it
  const report::Table& by_turn = report.tables[6];
  EXPECT_EQ(by_turn.rows[0].values, (std::vector<std::string>{"  3.20", "      25", " 3.58"}));
  EXPECT_EQ(by_turn.rows[1].values, (std::vector<std::string>{"   ---", "       0", " 3.17"}));
}

}  // namespace
