// The by-turn chart of the play analysis: the player's mean shanten after the
// discard of each turn, beside the curve of top-room players.
#pragma once

#include <QChartView>
#include <QString>
#include <optional>
#include <vector>

#include "report/model.h"

namespace analysis_qt {

// The player's line and the reference line, as their legend names them.
inline constexpr const char* PLAYER_LINE = "平均向聴数";
inline constexpr const char* REFERENCE_LINE = "平均向聴数 (鳳凰卓平均)";

// The mean shanten of each turn from 0 on, as the report's by-turn figures
// give it: their sum over what they are out of, none for a turn that no round
// reached.
std::vector<std::optional<double>> mean_shanten_by_turn(const report::Report& report);

// The chart of the report's by-turn figures, as a child of `parent`. A turn
// without a value leaves a gap in the player's line; the reference line has
// every turn. The chart takes keyboard focus, and its accessible description
// reads out every value.
QChartView* new_by_turn_chart(const report::Report& report, QWidget* parent);

}  // namespace analysis_qt
