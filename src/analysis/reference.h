// Figures of top-room players to set the player's own beside: four players, east-south games
// with red fives in the top room, 159,798 games of 2016, as the kobalab analysis blog published
// them (entry of 2018-01-18).
#pragma once

#include <array>
#include <string_view>

#include "analysis/counters.h"

namespace analysis {

inline constexpr std::string_view REFERENCE_SOURCE =
    "鳳凰卓 四麻東南 2016年 159,798試合 (kobalab 2018-01-18)";

// The mean shanten after the discard of turns 0 (the starting hand) to 18.
inline constexpr std::array<double, LAST_CHART_TURN + 1> REFERENCE_SHANTEN_BY_TURN = {
    3.58, 3.17, 2.79, 2.45, 2.16, 1.90, 1.68, 1.50, 1.35, 1.23,
    1.14, 1.08, 1.03, 1.00, 0.98, 0.98, 0.98, 0.99, 0.94,
};

// The shares of starting hands of 0 to 6 shanten, in percent.
inline constexpr std::array<double, MAX_STARTING_SHANTEN + 1> REFERENCE_STARTING_SHANTEN_PERCENT = {
    0.0, 0.6, 9.4, 36.2, 39.9, 13.1, 0.8,
};

}  // namespace analysis
