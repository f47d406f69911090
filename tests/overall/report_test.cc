/*
 * Fills Counters by hand, passes them to build_report and compares the resulting tables with the
 * exact texts, layout and shading the window shows. No log is scanned here, so a test sets just
 * the counters its cells need, and they need not agree with one another. Counters in pairs hold
 * the dealer rounds first and the non-dealer rounds second. Cells are addressed by table and row
 * index, so adding or moving a row shifts the expectations after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overall/report_tables.h"

namespace {

using overall::Counters;

// The value includes its padding, counted in characters: most cells of the summary table are 8
// long, but the two rank rows are 7, with a kanji counting as one, as in "  八段.50".
struct Expected {
  const char* label;
  const char* value;  // as shown, justified
  bool banded;
};

void expect_table(const report::Table& table, const std::vector<Expected>& rows) {
  // Stops before the loop can index past the shorter list. The assertion leaves only this helper,
  // so the calling test carries on.
  ASSERT_EQ(table.rows.size(), rows.size()) << table.headings[0];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(table.rows[i].label, rows[i].label) << table.headings[0] << " row " << i;
    // Comparing the whole vector also requires that the row has exactly one value.
    EXPECT_EQ(table.rows[i].values, std::vector<std::string>{rows[i].value})
        << table.headings[0] << " row " << i;
    EXPECT_EQ(table.rows[i].banded, rows[i].banded) << table.headings[0] << " row " << i;
  }
}

TEST(OverallReport, LayoutOfTheSevenTables) {
  const report::Report report = overall::build_report(Counters{}, gamelog::PlayerFilter::four);
  EXPECT_EQ(report.method, "overall");
  // Heading and window column of each table, in report order; tables that share a column number
  // follow one another.
  const std::pair<const char*, int> titles[] = {
      {"総合データ", 1}, {"終局データ", 1}, {"和了データ", 2}, {"放銃データ", 2},
      {"流局データ", 2}, {"立直データ", 3}, {"副露データ", 4}};
  // Must hold before the loop, which uses the same index for the report, the titles and the row
  // counts.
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

// Guards the shading of every table: a group of related rows, or every other
// row, as the window shows them. One character per row, '#' for a shaded one.
TEST(OverallReport, BandedRowsOfEveryTable) {
  struct Case {
    const char* title;
    const char* rows;
  };
  const Case cases[] = {
      {"総合データ", ".####....#.#.#."},
      {"終局データ", ".#.#.#.###...###"},
      {"和了データ", "...###...#.#."},
      {"放銃データ", "..##..#."},
      {"流局データ", ".#.#.#"},
      {"立直データ", ".......#######.......#.#.#.#."},
      {"副露データ", "......######......#."},
  };
  // Both cases are needed because rows 11 and 12 of the summary trade places once there are games,
  // while the shading stays with the position.
  for (const std::int64_t games : {0, 1}) {
    Counters c;
    c.games = games;
    c.placements[0] = c.placements_by_room[0][0] = games;
    const report::Report report = overall::build_report(c, gamelog::PlayerFilter::four);
    ASSERT_EQ(report.tables.size(), std::size(cases));
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
      const report::Table& table = report.tables[t];
      EXPECT_EQ(table.headings[0], cases[t].title);
      std::string shading;
      // Collecting the flags into one string lets a single comparison check the row count and the
      // shading together.
      for (const report::Row& row : table.rows) shading += row.banded ? '#' : '.';
      EXPECT_EQ(shading, cases[t].rows) << cases[t].title << " with " << games << " games";
    }
  }
}

TEST(OverallReport, WithoutGames) {
  const report::Report report = overall::build_report(Counters{}, gamelog::PlayerFilter::four);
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
    // Two searches are needed because 支出 does not contain 収.
    const bool income =
        row.label.find("収") != std::string::npos || row.label.find("支出") != std::string::npos;
    EXPECT_EQ(row.values[0], income ? "    0.00" : "     ---") << row.label;
  }
  // From the third table on, income rows show --- as well, unlike those of the table above.
  for (std::size_t t = 2; t < report.tables.size(); ++t) {
    for (const report::Row& row : report.tables[t].rows) EXPECT_EQ(row.values[0], "     ---");
  }
}

TEST(OverallReport, SummaryWithGames) {
  Counters c;
  c.games = 10;
  // All games are in room 0, and the totals must match the counts by room: the rates come to 0.200
  // and 0.300, the average placement to (2 + 6 + 9 + 8) / 10 = 2.5.
  c.placements[0] = c.placements_by_room[0][0] = 2;
  c.placements[1] = c.placements_by_room[1][0] = 3;
  c.placements[2] = c.placements_by_room[2][0] = 3;
  c.placements[3] = c.placements_by_room[3][0] = 2;
  // The row for rounds adds both roles: 20 + 75 = 95.
  c.rounds = {20, 75};
  c.final_point_sum = 12.5;
  // 464 / (10 games * 3 opponents) = 15.47; index 15 is the title 六段, and the decimals follow it.
  c.opponents_rank_sum = 464;            // 15.47 per opponent
  // The sum is 57003.75, which a double holds exactly, so dividing by 30 gives back 1900.125 and
  // the tie is real.
  c.opponents_rate_sum = 30 * 1900.125;  // an exact tie, which rounds to the even digit
  expect_table(overall::build_report(c, gamelog::PlayerFilter::four).tables[0],
               {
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
  // The sign follows the value before rounding, so 0.04 shows +0.0 and only an exact zero has
  // none. The last case is a tie that rounds to the even digit, and its text grows past the usual
  // 8 characters instead of being cut.
  const std::pair<double, const char*> cases[] = {
      {12.5, "   +12.5"}, {-3.0, "    -3.0"},  {0.0, "     0.0"},
      {0.04, "    +0.0"}, {-0.04, "    -0.0"}, {1234567.25, "+1234567.2"},
  };
  for (const auto& [final_point_sum, text] : cases) {
    Counters c;
    // With at least one game the points stand in row 12; without games they would be in row 11.
    c.games = 1;
    c.placements[0] = c.placements_by_room[0][0] = 1;
    c.final_point_sum = final_point_sum;
    EXPECT_EQ(overall::build_report(c, gamelog::PlayerFilter::four).tables[0].rows[12].values[0],
              text)
        << final_point_sum;
  }
}

TEST(OverallReport, RoundTablesAndTheirGuards) {
  Counters c;
  // Zero dealer rounds make the dealer's divisors zero, while the 40 others give the remaining
  // rates something to divide by.
  c.rounds = {0, 40};  // never dealer
  c.gains = {0, 30000};
  c.losses = {0, -20000};
  c.exhaustive_draws = {0, 3};
  c.tenpai_draws = {0, 1};
  c.draw_gains = {0, -4502};
  c.deal_ins = {0, 4};
  c.deal_in_point_sum = {0, 15999};
  c.riichi_declarations = {0, 4};
  // Set apart from the general wins counter, which stays 0; that is why the win rate below is
  // 0.000 although riichi wins exist.
  c.riichi_wins = {0, 2};
  c.riichi_ron_wins = {0, 1};
  c.riichi_tsumo_wins = {0, 1};
  c.riichi_ippatsu_tsumo_wins = {0, 1};
  c.riichi_gains = {0, -2050};
  const report::Report report = overall::build_report(c, gamelog::PlayerFilter::four);
  const auto value = [&](std::size_t table, std::size_t row) {
    return report.tables[table].rows[row].values[0];
  };
  EXPECT_EQ(value(1, 0), "   0.000");   // 和了率
  // (30000 - 20000) / 40 rounds.
  EXPECT_EQ(value(1, 7), "  250.00");   // 局収支
  EXPECT_EQ(value(1, 9), " -500.00");   // 局支出
  // An income per round falls back to 0.00 when its divisor is zero, where the rates and averages
  // below show ---.
  EXPECT_EQ(value(1, 10), "    0.00");  // 親局収支 without dealer rounds
  EXPECT_EQ(value(2, 1), "     ---");   // 和了素点 without wins
  EXPECT_EQ(value(2, 3), "     ---");   // 親和了率 without dealer rounds
  // 0 wins in 40 rounds is a real rate, unlike the dealer's, which has no rounds to divide by.
  EXPECT_EQ(value(2, 6), "   0.000");   // 子和了率
  // 15999 / 4 = 3999.75; rounding would show 4000.
  EXPECT_EQ(value(3, 1), "    3999");   // 放銃素点, truncated
  EXPECT_EQ(value(4, 3), "   0.333");   // 聴牌率
  // The rest of the 3 exhaustive draws: (3 - 1) / 3.
  EXPECT_EQ(value(4, 4), "   0.667");   // 不聴率
  EXPECT_EQ(value(4, 5), "   -1500");   // 流局時収支 -1500.67 truncated toward zero
  // -2050 / 4 declarations, with the half cut off toward zero.
  EXPECT_EQ(value(5, 1), "    -512");   // 収支 -512.5
  EXPECT_EQ(value(5, 2), "   0.500");   // 和了率 per declaration
  // From here the divisor is the 2 riichi wins, not the 4 declarations, which would give 0.250.
  EXPECT_EQ(value(5, 23), "   0.500");  // ロン率
  EXPECT_EQ(value(5, 25), "   0.500");  // 一発率
  EXPECT_EQ(value(5, 26), "   0.000");  // 一発ロン
  // One of the 2 riichi wins; measured against the single tsumo win it would be 1.000.
  EXPECT_EQ(value(5, 27), "   0.500");  // 一発ツモ
  EXPECT_EQ(value(5, 8), "     ---");   // 親収支 without dealer riichi
  EXPECT_EQ(value(6, 1), "     ---");   // 副露 収支 without calls
}

}  // namespace
