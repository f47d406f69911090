// The report of the situations: every figure in its place and order, its numbers worked out
// from the counters, and every figure in a row of its table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "situations/situations.h"
#include "support/table_layout.h"

namespace {

using report::FigureKind;
constexpr FigureKind COUNT = FigureKind::count;
constexpr FigureKind SHARE = FigureKind::share;
constexpr FigureKind MEAN = FigureKind::mean;

// What identifies a figure, without its numbers, so that the order can be checked on an empty
// report.
struct Listed {
  std::string table;
  std::string label;
  FigureKind kind;
  friend bool operator==(const Listed&, const Listed&) = default;
};

// Lets GoogleTest print a readable entry when the lists differ. It has to be in the namespace of
// Listed to be found.
std::ostream& operator<<(std::ostream& out, const Listed& figure) {
  return out << figure.table << " / " << figure.label << " / " << static_cast<int>(figure.kind);
}

TEST(SituationsReport, FiguresInTheirOrder) {
  const std::vector<Listed> expected = {
      {"集計対象", "試合数", COUNT},
      {"集計対象", "局数", COUNT},
      {"オーラス", "オーラス試合数", COUNT},
      {"オーラス", "1位入り", COUNT},
      {"オーラス", "1位入り→1着", SHARE},
      {"オーラス", "1位入り→2着", SHARE},
      {"オーラス", "1位入り→3着", SHARE},
      {"オーラス", "1位入り→4着", SHARE},
      {"オーラス", "1位入り 平均着順", MEAN},
      {"オーラス", "2位入り", COUNT},
      {"オーラス", "2位入り→1着", SHARE},
      {"オーラス", "2位入り→2着", SHARE},
      {"オーラス", "2位入り→3着", SHARE},
      {"オーラス", "2位入り→4着", SHARE},
      {"オーラス", "2位入り 平均着順", MEAN},
      {"オーラス", "3位入り", COUNT},
      {"オーラス", "3位入り→1着", SHARE},
      {"オーラス", "3位入り→2着", SHARE},
      {"オーラス", "3位入り→3着", SHARE},
      {"オーラス", "3位入り→4着", SHARE},
      {"オーラス", "3位入り 平均着順", MEAN},
      {"オーラス", "4位入り", COUNT},
      {"オーラス", "4位入り→1着", SHARE},
      {"オーラス", "4位入り→2着", SHARE},
      {"オーラス", "4位入り→3着", SHARE},
      {"オーラス", "4位入り→4着", SHARE},
      {"オーラス", "4位入り 平均着順", MEAN},
      {"オーラス", "トップ維持率", SHARE},
      {"オーラス", "ラス回避率", SHARE},
      {"オーラス", "逆転率", SHARE},
      {"オーラス", "転落率", SHARE},
      {"他家立直", "被立直局数 全体", COUNT},
      {"他家立直", "被立直和了率 全体", SHARE},
      {"他家立直", "被立直放銃率 全体", SHARE},
      {"他家立直", "被立直局数 聴牌", COUNT},
      {"他家立直", "被立直和了率 聴牌", SHARE},
      {"他家立直", "被立直放銃率 聴牌", SHARE},
      {"他家立直", "被立直局数 1向聴", COUNT},
      {"他家立直", "被立直和了率 1向聴", SHARE},
      {"他家立直", "被立直放銃率 1向聴", SHARE},
      {"他家立直", "被立直局数 2向聴以上", COUNT},
      {"他家立直", "被立直和了率 2向聴以上", SHARE},
      {"他家立直", "被立直放銃率 2向聴以上", SHARE},
      {"他家立直", "被立直打牌数 全体", COUNT},
      {"他家立直", "現物選択率 全体", SHARE},
      {"他家立直", "被立直打牌数 聴牌", COUNT},
      {"他家立直", "現物選択率 聴牌", SHARE},
      {"他家立直", "被立直打牌数 1向聴", COUNT},
      {"他家立直", "現物選択率 1向聴", SHARE},
      {"他家立直", "被立直打牌数 2向聴以上", COUNT},
      {"他家立直", "現物選択率 2向聴以上", SHARE},
      {"起家別", "東家 試合数", COUNT},
      {"起家別", "東家 平均着順", MEAN},
      {"起家別", "南家 試合数", COUNT},
      {"起家別", "南家 平均着順", MEAN},
      {"起家別", "西家 試合数", COUNT},
      {"起家別", "西家 平均着順", MEAN},
      {"起家別", "北家 試合数", COUNT},
      {"起家別", "北家 平均着順", MEAN},
      {"時間帯別", "0-5時 試合数", COUNT},
      {"時間帯別", "0-5時 平均着順", MEAN},
      {"時間帯別", "6-11時 試合数", COUNT},
      {"時間帯別", "6-11時 平均着順", MEAN},
      {"時間帯別", "12-17時 試合数", COUNT},
      {"時間帯別", "12-17時 平均着順", MEAN},
      {"時間帯別", "18-23時 試合数", COUNT},
      {"時間帯別", "18-23時 平均着順", MEAN},
      {"曜日別", "月曜 試合数", COUNT},
      {"曜日別", "月曜 平均着順", MEAN},
      {"曜日別", "火曜 試合数", COUNT},
      {"曜日別", "火曜 平均着順", MEAN},
      {"曜日別", "水曜 試合数", COUNT},
      {"曜日別", "水曜 平均着順", MEAN},
      {"曜日別", "木曜 試合数", COUNT},
      {"曜日別", "木曜 平均着順", MEAN},
      {"曜日別", "金曜 試合数", COUNT},
      {"曜日別", "金曜 平均着順", MEAN},
      {"曜日別", "土曜 試合数", COUNT},
      {"曜日別", "土曜 平均着順", MEAN},
      {"曜日別", "日曜 試合数", COUNT},
      {"曜日別", "日曜 平均着順", MEAN},
      {"親番", "親番数", COUNT},
      {"親番", "連荘率", SHARE},
  };
  std::vector<Listed> listed;
  // Zero counters are enough: a figure without data is still listed, so the list does not depend
  // on the games.
  for (const report::Figure& figure : situations::build_report({}).figures) {
    listed.push_back({figure.table, figure.label, figure.kind});
  }
  // Comparing the whole lists catches a missing, an extra and a moved figure alike.
  EXPECT_EQ(listed, expected);
}

// Finds a figure by its label alone, which works because no two tables share a label. The result
// refers into `report`, which must outlive it. An unknown label throws, which fails the test
// instead of handing back a wrong figure.
const report::Figure& figure(const report::Report& report, const std::string& label) {
  for (const report::Figure& f : report.figures) {
    if (f.label == label) return f;
  }
  throw std::out_of_range(label);
}

// Counts, shares and means out of the tallies: the last round's four rates from its table of
// entering positions, the facing-riichi groups and their sum, the placements and 連荘.
TEST(SituationsReport, FiguresFromTheCounters) {
  situations::Counters c;
  c.games = 12;
  c.rounds = 100;
  c.final_by_entering[0] = {3, 1, 0, 0};  // entered 1st: 3 kept the top, 1 fell to 2nd
  c.final_by_entering[1] = {1, 1, 1, 0};
  c.final_by_entering[3] = {0, 0, 2, 2};
  // These four have to be kept in step with the rows above by hand. Row 3 has 4 games, 2 of which
  // left last place; rows 0 to 2 have 4 + 3 + 0 = 7, with one fall from first and one from second.
  // That makes 11 games, so one of the 12 had no last round.
  c.entered_last = 4;
  c.avoided_last = 2;
  c.entered_above_last = 7;
  c.fell = 2;
  // The fields are rounds, wins and deal-ins. Group 1 stays empty, so its rates have no
  // denominator.
  c.facing[0] = {5, 2, 1};
  c.facing[2] = {5, 0, 3};
  // Safe choices are divided by the discards that had a safe tile, not by all 30: (6 + 12) / (8 +
  // 12) = 0.900 over the groups.
  c.facing_discards[1] = {10, 8, 6};
  c.facing_discards[2] = {20, 12, 12};
  c.by_seat[1] = {3, 7};
  c.by_weekday[6] = {2, 3};
  c.dealer_rounds = 30;
  // The rate of repeats goes by these 28, not by the 30 dealer rounds: 7 / 28 = 0.250.
  c.dealer_rounds_followed = 28;
  c.dealer_repeats = 7;
  const report::Report report = situations::build_report(c);
  EXPECT_EQ(report.method, "situations");

  // `count_or_sum` is the sum of placements for a mean and the count for the other kinds. `of` is
  // the denominator: 0 for a plain count, and also for a share or mean without data, which then
  // shows "---".
  struct Expected {
    const char* label;
    std::int64_t count_or_sum;
    std::int64_t of;
    const char* value;
  };
  // Means weigh each place by its games: entered first is (3 x 1 + 1 x 2) / 4 = 1.25, entered
  // fourth (2 x 3 + 2 x 4) / 4 = 3.50. The two sevens are different games: 逆転率 is over those that
  // entered below first, 3 + 0 + 4, and 転落率 over those that entered above last, 4 + 3 + 0.
  const Expected cases[] = {
      {"試合数", 12, 0, "12"},
      {"オーラス試合数", 11, 0, "11"},
      {"1位入り", 4, 0, "4"},
      {"1位入り→2着", 1, 4, "0.250"},
      {"1位入り 平均着順", 5, 4, "1.25"},
      {"3位入り", 0, 0, "0"},
      {"3位入り→1着", 0, 0, "---"},
      {"3位入り 平均着順", 0, 0, "---"},
      {"4位入り 平均着順", 14, 4, "3.50"},
      {"トップ維持率", 3, 4, "0.750"},
      {"ラス回避率", 2, 4, "0.500"},
      {"逆転率", 3, 7, "0.429"},  // 1 of 2nd and 2 of 4th finished higher
      {"転落率", 2, 7, "0.286"},
      {"被立直局数 全体", 10, 0, "10"},
      {"被立直和了率 全体", 2, 10, "0.200"},
      {"被立直放銃率 2向聴以上", 3, 5, "0.600"},
      {"被立直局数 1向聴", 0, 0, "0"},
      {"被立直放銃率 1向聴", 0, 0, "---"},
      {"被立直打牌数 全体", 30, 0, "30"},
      {"現物選択率 全体", 18, 20, "0.900"},
      {"現物選択率 1向聴", 6, 8, "0.750"},
      {"南家 平均着順", 7, 3, "2.33"},
      {"日曜 試合数", 2, 0, "2"},
      {"日曜 平均着順", 3, 2, "1.50"},
      {"0-5時 平均着順", 0, 0, "---"},
      {"連荘率", 7, 28, "0.250"},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.label);
    const report::Figure& f = figure(report, e.label);
    EXPECT_EQ(f.kind == FigureKind::mean ? f.sum : f.count, e.count_or_sum);
    EXPECT_EQ(f.of, e.of);
    EXPECT_EQ(f.value, e.value);
    // The lower bound is there exactly for shares that have a denominator.
    EXPECT_EQ(f.low.empty(), f.kind != FigureKind::share || f.of == 0);
  }
  // The bounds lie unevenly about 0.250, 0.123 below it and 0.184 above, so an interval symmetric
  // about the rate would fail here.
  EXPECT_EQ(figure(report, "連荘率").low, "0.127");  // Wilson, 7 of 28
  EXPECT_EQ(figure(report, "連荘率").high, "0.434");
}

// Every figure has its row in its table, in the figures' order, and each column's texts are
// justified to one length, so that they line up right in the window's fixed-width font.
TEST(SituationsReport, TablesHoldEveryFigure) {
  const report::Report report = situations::build_report({});
  // Column and title of each table, in the order of the tables. 親番 comes before 起家別 here although
  // its figures are the last of the report, so the two orders differ.
  const std::vector<std::pair<int, std::string>> placement = {
      {1, "集計対象"}, {1, "オーラス"}, {2, "他家立直"}, {2, "親番"},
      {3, "起家別"},   {3, "時間帯別"}, {3, "曜日別"},
  };
  test_support::expect_table_layout(report.tables, placement);
  std::vector<std::string> row_labels;
  for (const report::Table& table : report.tables) {
    for (const report::Row& row : table.rows) row_labels.push_back(row.label);
  }
  // The figures regrouped by table, so that they can be compared with the rows one for one.
  std::vector<std::string> in_table_order;
  for (const auto& [column, title] : placement) {
    for (const report::Figure& f : report.figures) {
      if (f.table == title) in_table_order.push_back(f.label);
    }
  }
  EXPECT_EQ(row_labels, in_table_order);
  // A figure whose table is not in `placement` could be missing from both lists and pass the
  // comparison above; the count catches it.
  EXPECT_EQ(in_table_order.size(), report.figures.size());
}

}  // namespace
