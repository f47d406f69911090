// The three charts of the situations report (局面分析), each drawn from the
// report's chart data alone, so that it shows exactly what the tables say.
#pragma once

#include <QChartView>
#include <QWidget>

#include "situations/charts.h"

namespace situations_qt {

// The series' names, as the legends show them.
inline constexpr const char* SAFE_CHOICE_SERIES = "現物選択率";
inline constexpr const char* DEAL_IN_SERIES = "被立直放銃率";
inline constexpr const char* BY_HOUR_SERIES = "時間帯別";
inline constexpr const char* BY_WEEKDAY_SERIES = "曜日別";
// Where the facing-riichi chart draws each share of group g: at g plus this,
// the two shares of a group side by side.
inline constexpr double SAFE_CHOICE_OFFSET = -0.15;
inline constexpr double DEAL_IN_OFFSET = 0.15;

// Every chart is at least this wide, wider where its column is, and this tall:
// wide enough for the facing-riichi chart's group names side by side.
inline constexpr int LEAST_CHART_WIDTH = 480;
inline constexpr int CHART_HEIGHT = 360;

// One bar per entering position of the last round, split 100 % by final
// placement, 1着 at the bottom; a position without games has no bar.
QChartView* new_last_round_chart(const situations::Charts& charts, QWidget* parent);

// 現物選択率 and 被立直放銃率 of each group as a dot with its 95 % interval as
// an upright bar; a group without a denominator has neither.
QChartView* new_facing_riichi_chart(const situations::Charts& charts, QWidget* parent);

// 平均着順 of each hour band and of each weekday, one line each; a band or
// day without games is a gap in its line.
QChartView* new_placement_chart(const situations::Charts& charts, QWidget* parent);

}  // namespace situations_qt
