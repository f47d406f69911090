// The figures of the play analysis as a list, in the order in which the command line's JSON
// gives them, each with its finished texts; the report's tables show the same texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/counters.h"

namespace analysis {

// The tables the figures belong to, in order.
inline constexpr std::string_view STARTING_HAND_TABLE = "配牌";
inline constexpr std::string_view TENPAI_TABLE = "聴牌";
inline constexpr std::string_view RIICHI_TABLE = "立直";
inline constexpr std::string_view DEAL_IN_TABLE = "放銃";
inline constexpr std::string_view CALLS_TABLE = "副露";
inline constexpr std::string_view BY_TURN_TABLE = "巡目別";

enum class FigureKind { share, mean, count };

struct Figure {
  FigureKind kind = FigureKind::count;
  std::string table;
  std::string label;
  std::int64_t count = 0;  // a share's or a count's count
  std::int64_t sum = 0;    // a mean's sum
  std::int64_t of = 0;     // what a share or mean is out of
  // A share with 3 decimals, a mean with 2, "---" for either when `of` is 0; a count's count.
  std::string value;
  // A share's Wilson 95 % interval with 3 decimals; "" when `of` is 0, and for the others.
  std::string low;
  std::string high;
};

std::vector<Figure> figures(const Counters& counters);

// The mean shanten after the discard of each turn (turn 0: the starting hands), none for a
// turn that no round reached: the points of the by-turn chart.
std::array<std::optional<double>, LAST_CHART_TURN + 1> mean_shanten_by_turn(
    const Counters& counters);

}  // namespace analysis
