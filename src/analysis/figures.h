// The figures of the play analysis as a list, in the order in which the command line's JSON
// gives them, each with its finished texts; the report's tables show the same texts.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/counters.h"
#include "report/model.h"

namespace analysis {

// The tables the figures belong to, in order.
inline constexpr std::string_view STARTING_HAND_TABLE = "配牌";
inline constexpr std::string_view TENPAI_TABLE = "聴牌";
inline constexpr std::string_view RIICHI_TABLE = "立直";
inline constexpr std::string_view DEAL_IN_TABLE = "放銃";
inline constexpr std::string_view CALLS_TABLE = "副露";
inline constexpr std::string_view BY_TURN_TABLE = "巡目別";

using report::Figure;
using report::FigureKind;

std::vector<Figure> figures(const Counters& counters);

// The mean shanten after the discard of each turn (turn 0: the starting hands), none for a
// turn that no round reached: the points of the by-turn chart.
std::array<std::optional<double>, LAST_CHART_TURN + 1> mean_shanten_by_turn(
    const Counters& counters);

}  // namespace analysis
