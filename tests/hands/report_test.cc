/*
 * Builds the winning-hand report from counters filled in by hand and compares the finished cell
 * texts, padding included. The layout test pins the order of tables and rows; the other tests rely
 * on it when they pick a table by index and then a row by its label.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "hands/report_tables.h"

namespace {

using hands::Counters;

// Returns a reference into the table, so the report must outlive it. A missing label throws, which
// fails the test instead of comparing against some other row.
const report::Row& row(const report::Table& table, const std::string& label) {
  for (const report::Row& r : table.rows) {
    if (r.label == label) return r;
  }
  throw std::runtime_error("no row " + label);
}

TEST(WinningHandReport, LayoutOfTheFiveTables) {
  const report::Report report = hands::build_report(Counters{});
  EXPECT_EQ(report.method, "hands");
  struct Layout {
    int column;
    std::vector<int> widths;
    std::vector<std::string> headings;
    std::size_t rows;
  };
  const Layout layouts[] = {
      {1, {70, 60, 60}, {"役名", "回数", "割合"}, 22},
      {2, {70, 60, 60}, {"役名", "回数", "割合"}, 19},
      {3, {90, 60, 60}, {"役満", "回数", "割合"}, 16},
      {4, {70, 60}, {"総合", ""}, 2},
      {4, {70, 60}, {"分類", "割合"}, 9},
  };
  // The loop indexes layouts by table number, so a differing count has to end the test here.
  ASSERT_EQ(report.tables.size(), std::size(layouts));
  std::set<std::string> labels;
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
    EXPECT_EQ(table.column, layouts[t].column);
    EXPECT_EQ(table.widths, layouts[t].widths);
    EXPECT_EQ(table.headings, layouts[t].headings);
    ASSERT_EQ(table.rows.size(), layouts[t].rows);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      EXPECT_EQ(table.rows[r].banded, r % 2 == 1);
      // Labels must be unique across the first three tables together, not just within each one.
      if (t < 3) {
        EXPECT_TRUE(labels.insert(table.rows[r].label).second) << table.rows[r].label;
      }
    }
  }
  EXPECT_EQ(report.tables[0].rows[10].label, "翻牌");
  EXPECT_EQ(report.tables[0].rows[11].label, "自風 東");
  EXPECT_EQ(report.tables[1].rows[15].label, "ドラ");
  EXPECT_EQ(report.tables[1].rows[18].label, "ドラ合計");
  EXPECT_EQ(report.tables[2].rows[11].label, "国士無双13面");
  EXPECT_EQ(report.tables[2].rows[15].label, "数え役満");
}

TEST(WinningHandReport, WithoutWins) {
  Counters c;
  c.games = 7;
  const report::Report report = hands::build_report(c);
  // With no wins there is nothing to divide by: these three tables show zeros, while the class
  // shares in the last table show dashes.
  for (std::size_t t = 0; t < 3; ++t) {
    for (const report::Row& r : report.tables[t].rows) {
      // Dora rows give tiles per win, with the unit 枚, where the others give a percentage of wins.
      const bool tiles = r.label.starts_with("ドラ") || r.label == "裏ドラ" || r.label == "赤ドラ";
      EXPECT_EQ(r.values, (std::vector<std::string>{"     0", tiles ? " 0.00枚" : " 0.00%"}))
          << r.label;
    }
  }
  EXPECT_EQ(row(report.tables[3], "試合数").values[0], "     7");
  EXPECT_EQ(row(report.tables[3], "和了数").values[0], "     0");
  for (const report::Row& r : report.tables[4].rows) EXPECT_EQ(r.values[0], "   ---");
}

TEST(WinningHandReport, CountsAndShares) {
  Counters c;
  c.games = 5;
  c.wins = 3;
  // Shares divide by the 3 wins. Codes 10 and 14 both feed the 翻牌 row: 3 + 2 = 5, and 5 / 3 is
  // 166.67%, so a share may pass 100%. Code 52 holds tiles: 10 / 3 = 3.33.
  c.yaku_counts = {{1, 1}, {10, 3}, {14, 2}, {36, 7}, {52, 10}, {53, 0}, {47, 3}};
  c.mangan_wins = 3;
  const report::Report report = hands::build_report(c);
  EXPECT_EQ(row(report.tables[0], "立直").values, (std::vector<std::string>{"     1", "33.33%"}));
  EXPECT_EQ(row(report.tables[0], "翻牌").values, (std::vector<std::string>{"     5", "166.67%"}));
  EXPECT_EQ(row(report.tables[0], "自風 東").values,
            (std::vector<std::string>{"     3", "100.00%"}));
  EXPECT_EQ(row(report.tables[1], "ドラ").values, (std::vector<std::string>{"    10", " 3.33枚"}));
  EXPECT_EQ(row(report.tables[1], "裏ドラ").values,
            (std::vector<std::string>{"     0", " 0.00枚"}));
  EXPECT_EQ(row(report.tables[1], "ドラ合計").values,
            (std::vector<std::string>{"    10", " 3.33枚"}));
  EXPECT_EQ(row(report.tables[2], "国士無双").values,
            (std::vector<std::string>{"     3", "100.00%"}));
  EXPECT_EQ(row(report.tables[4], "満貫").values[0], "100.00%");
  EXPECT_EQ(row(report.tables[4], "1翻").values[0], " 0.00%");
  // Code 36 has no row and adds to no sum.
  for (const report::Table& table : report.tables) {
    // No other counter is 7, so that text could only come from code 36.
    for (const report::Row& r : table.rows) EXPECT_NE(r.values[0], "     7") << r.label;
  }
}

}  // namespace
