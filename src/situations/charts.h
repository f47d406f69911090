// What the situations report's three charts show, read from the report's figures, so that a
// window given only the report draws exactly what its tables say.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "report/model.h"
#include "situations/counters.h"
#include "situations/figures.h"

namespace situations {

// One share of a chart: its figure's label and value text, and the numbers to draw. Without a
// denominator the value text is "---" and nothing is drawn: a gap, never a 0.
struct ChartShare {
  std::string label;
  std::string text;
  std::int64_t count = 0;
  std::int64_t of = 0;
  std::optional<double> value;
  std::optional<double> low;  // the Wilson 95 % interval
  std::optional<double> high;
};

// One mean placement of a chart, over `games` games; nothing to draw without a game.
struct ChartMean {
  std::string label;  // the group's name: "0-5時", "月曜"
  std::string text;
  std::int64_t games = 0;
  std::optional<double> mean;
};

inline constexpr int FACING_GROUPS = static_cast<int>(FACING_GROUP_NAMES.size());

struct Charts {
  // The last round: games by entering position and final placement,
  // [position - 1][placement - 1]; a position without games is a gap.
  std::array<std::array<std::int64_t, MAX_SEATS>, MAX_SEATS> final_by_entering{};
  // Facing riichi, for 全体, 聴牌, 1向聴, 2向聴以上 in that order.
  std::array<ChartShare, FACING_GROUPS> safe_choice;  // 現物選択率
  std::array<ChartShare, FACING_GROUPS> deal_in;      // 被立直放銃率
  // 平均着順 by hour band and by weekday (Monday first).
  std::array<ChartMean, HOUR_BANDS> by_hour_band;
  std::array<ChartMean, WEEKDAYS> by_weekday;
};

// Figures that the report does not have stay empty.
Charts chart_data(const report::Report& report);

}  // namespace situations
