// What the charts draw, read from the report: the numbers behind each bar and point, and
// gaps where a figure has no denominator.
#include "situations/charts.h"

#include <gtest/gtest.h>

#include "situations/situations.h"

namespace {

TEST(SituationsCharts, ValuesAndGapsOfTheReport) {
  situations::Counters c;
  // Rows are entering positions counted from 0, so this row holds the games entered second.
  c.final_by_entering[1] = {1, 2, 0, 3};
  c.facing[2] = {4, 0, 1};
  // The fields are discards, discards with a safe tile in hand, and safe tiles chosen. The rate is
  // 3 chosen of 4 held, 0.750; the fifth discard had no safe choice and stays out.
  c.facing_discards[0] = {5, 4, 3};
  c.by_hour_band[2] = {3, 7};
  c.by_weekday[6] = {2, 3};
  const situations::Charts charts = situations::chart_data(situations::build_report(c));

  EXPECT_EQ(charts.final_by_entering[1], (std::array<std::int64_t, 4>{1, 2, 0, 3}));
  EXPECT_EQ(charts.final_by_entering[0], (std::array<std::int64_t, 4>{}));

  // Index 0 is all groups together, so group g sits at g + 1: facing[2], with 1 deal-in in 4
  // rounds, is read from deal_in[3].
  const situations::ChartShare& safe_all = charts.safe_choice[0];
  EXPECT_EQ(safe_all.label, "現物選択率 全体");
  EXPECT_EQ(safe_all.text, "0.750");
  EXPECT_EQ(safe_all.value, 0.75);
  ASSERT_TRUE(safe_all.low && safe_all.high);
  EXPECT_LT(*safe_all.low, 0.75);
  EXPECT_GT(*safe_all.high, 0.75);
  const situations::ChartShare& safe_further = charts.safe_choice[3];
  EXPECT_EQ(safe_further.text, "---");
  // Without a denominator the numbers stay unset, since 0 would be a real rate.
  EXPECT_FALSE(safe_further.value || safe_further.low || safe_further.high);

  EXPECT_EQ(charts.deal_in[3].label, "被立直放銃率 2向聴以上");
  EXPECT_EQ(charts.deal_in[3].value, 0.25);
  EXPECT_EQ(charts.deal_in[0].count, 1);
  EXPECT_EQ(charts.deal_in[0].of, 4);

  EXPECT_EQ(charts.by_hour_band[2].label, "12-17時");
  EXPECT_EQ(charts.by_hour_band[2].games, 3);
  EXPECT_EQ(charts.by_hour_band[2].text, "2.33");
  EXPECT_EQ(charts.by_hour_band[0].text, "---");
  EXPECT_FALSE(charts.by_hour_band[0].mean);
  EXPECT_EQ(charts.by_weekday[6].label, "日曜");
  EXPECT_EQ(charts.by_weekday[6].mean, 1.5);
}

}  // namespace
