#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overall/report_tables.h"

namespace {

using overall::Counters;

struct Expected {
  const char* label;
  const char* value;  // as shown, justified
  bool banded;
};

void expect_table(const report::Table& table, const std::vector<Expected>& rows) {
  ASSERT_EQ(table.rows.size(), rows.size()) << table.headings[0];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(table.rows[i].label, rows[i].label) << table.headings[0] << " row " << i;
    EXPECT_EQ(table.rows[i].values, std::vector<std::string>{rows[i].value})
        << table.headings[0] << " row " << i;
    EXPECT_EQ(table.rows[i].banded, rows[i].banded) << table.headings[0] << " row " << i;
  }
}

TEST(OverallReport, LayoutOfTheSevenTables) {
  const report::Report report = overall::build_report(Counters{}, 1);
  EXPECT_EQ(report.method, "overall");
  const std::pair<const char*, int> titles[] = {
      {"総合データ", 1}, {"終局データ", 1}, {"和了データ", 2}, {"放銃データ", 2},
      {"流局データ", 2}, {"立直データ", 3}, {"副露データ", 4}};
  ASSERT_EQ(report.tables.size(), std::size(titles));
  const std::size_t row_counts[] = {15, 16, 13, 8, 6, 29, 20};
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
    EXPECT_EQ(table.headings, (std::vector<std::string>{titles[t].first, ""}));
    EXPECT_EQ(table.column, titles[t].second);
    EXPECT_EQ(table.widths, (std::vector<int>{80, 75}));
    EXPECT_EQ(table.rows.size(), row_counts[t]);
  }
}

TEST(OverallReport, WithoutGames) {
  const report::Report report = overall::build_report(Counters{}, 1);
  expect_table(report.tables[0], {
                                     {"試合数", "       0", false},
                                     {"1位", "       0", true},
                                     {"2位", "       0", true},
                                     {"3位", "       0", true},
                                     {"4位", "       0", true},
                                     {"1位率", "   0.000", false},
                                     {"2位率", "   0.000", false},
                                     {"3位率", "   0.000", false},
                                     {"4位率", "   0.000", false},
                                     {"平均順位", "     ---", true},
                                     {"安定段位", "    ---", false},
                                     {"得点", "     0.0", true},
                                     {"局数", "       0", false},
                                     {"他家段位", "    ---", true},
                                     {"他家R", "     ---", false},
                                 });
  // Without rounds every rate shows ---, the incomes 0.00.
  for (const report::Row& row : report.tables[1].rows) {
    const bool income =
        row.label.find("収") != std::string::npos || row.label.find("支出") != std::string::npos;
    EXPECT_EQ(row.values[0], income ? "    0.00" : "     ---") << row.label;
  }
  for (std::size_t t = 2; t < report.tables.size(); ++t) {
    for (const report::Row& row : report.tables[t].rows) EXPECT_EQ(row.values[0], "     ---");
  }
}

TEST(OverallReport, SummaryWithGames) {
  Counters c;
  c.sum_game_cnt = 10;
  c.sum_cnt_1 = c.sum_cnt_d_1[0] = 2;
  c.sum_cnt_2 = c.sum_cnt_d_2[0] = 3;
  c.sum_cnt_3 = c.sum_cnt_d_3[0] = 3;
  c.sum_cnt_4 = c.sum_cnt_d_4[0] = 2;
  c.sum_init_cnt = 95;
  c.sum_pt = 12.5;
  c.sum_dan = 464;             // 15.47 per opponent
  c.sum_rate = 30 * 1900.125;  // an exact tie, which rounds to the even digit
  expect_table(overall::build_report(c, 1).tables[0], {
                                                          {"試合数", "      10", false},
                                                          {"1位", "       2", true},
                                                          {"2位", "       3", true},
                                                          {"3位", "       3", true},
                                                          {"4位", "       2", true},
                                                          {"1位率", "   0.200", false},
                                                          {"2位率", "   0.300", false},
                                                          {"3位率", "   0.300", false},
                                                          {"4位率", "   0.200", false},
                                                          {"平均順位", "   2.500", true},
                                                          {"安定段位", "  八段.50", false},
                                                          {"局数", "      95", true},
                                                          {"得点", "   +12.5", false},
                                                          {"他家段位", "  六段.47", true},
                                                          {"他家R", " 1900.12", false},
                                                      });
}

TEST(OverallReport, PointsText) {
  const std::pair<double, const char*> cases[] = {
      {12.5, "   +12.5"}, {-3.0, "    -3.0"},  {0.0, "     0.0"},
      {0.04, "    +0.0"}, {-0.04, "    -0.0"}, {1234567.25, "+1234567.2"},
  };
  for (const auto& [sum_pt, text] : cases) {
    Counters c;
    c.sum_game_cnt = 1;
    c.sum_cnt_1 = c.sum_cnt_d_1[0] = 1;
    c.sum_pt = sum_pt;
    EXPECT_EQ(overall::build_report(c, 1).tables[0].rows[12].values[0], text) << sum_pt;
  }
}

TEST(OverallReport, RoundTablesAndTheirGuards) {
  Counters c;
  c.sum_init_cnt = 40;
  c.sum_init = {0, 40};  // never dealer
  c.sum_plus = {0, 30000};
  c.sum_minus = {0, -20000};
  c.sum_end = {0, 3};
  c.sum_end_tenpai = {0, 1};
  c.sum_end_plus = {0, -4502};
  c.sum_houju = {0, 4};
  c.sum_houju_soten = {0, 15999};
  c.sum_r_cnt = {0, 4};
  c.sum_r_agari = {0, 2};
  c.sum_r_deagari = {0, 1};
  c.sum_r_tsumo = {0, 1};
  c.sum_r_i_tsumo = {0, 1};
  c.sum_r_plus = {0, -2050};
  const report::Report report = overall::build_report(c, 1);
  const auto value = [&](std::size_t table, std::size_t row) {
    return report.tables[table].rows[row].values[0];
  };
  EXPECT_EQ(value(1, 0), "   0.000");   // 和了率
  EXPECT_EQ(value(1, 7), "  250.00");   // 局収支
  EXPECT_EQ(value(1, 9), " -500.00");   // 局支出
  EXPECT_EQ(value(1, 10), "    0.00");  // 親局収支 without dealer rounds
  EXPECT_EQ(value(2, 1), "     ---");   // 和了素点 without wins
  EXPECT_EQ(value(2, 3), "     ---");   // 親和了率 without dealer rounds
  EXPECT_EQ(value(2, 6), "   0.000");   // 子和了率
  EXPECT_EQ(value(3, 1), "    3999");   // 放銃素点, truncated
  EXPECT_EQ(value(4, 3), "   0.333");   // 聴牌率
  EXPECT_EQ(value(4, 4), "   0.667");   // 不聴率
  EXPECT_EQ(value(4, 5), "   -1500");   // 流局時収支 -1500.67 truncated toward zero
  EXPECT_EQ(value(5, 1), "    -512");   // 収支 -512.5
  EXPECT_EQ(value(5, 2), "   0.500");   // 和了率 per declaration
  EXPECT_EQ(value(5, 23), "   0.500");  // ロン率
  EXPECT_EQ(value(5, 25), "   0.500");  // 一発率
  EXPECT_EQ(value(5, 26), "   0.000");  // 一発ロン
  EXPECT_EQ(value(5, 27), "   0.500");  // 一発ツモ
  EXPECT_EQ(value(5, 8), "     ---");   // 親収支 without dealer riichi
  EXPECT_EQ(value(6, 1), "     ---");   // 副露 収支 without calls
}

}  // namespace
