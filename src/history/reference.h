// The rates of top-room players to set the player's rolling rates beside: four players,
// east-south games with red fives in the top room, 159,798 games of 2016, as the kobalab
// analysis blog published them (entry of 2018-01-13).
#pragma once

#include <string_view>

namespace history {

inline constexpr std::string_view REFERENCE_SOURCE =
    "鳳凰卓・四人東南戦 (赤あり) の平均 — 2016年の159,798試合、"
    "kobalab の分析ブログ 2018-01-13 の記事より";

// Shares of the rounds, as the rolling figures give them.
struct ReferenceRates {
  double win_rate = 0.0;
  double deal_in_rate = 0.0;
  double riichi_rate = 0.0;
  double call_rate = 0.0;
  double draw_rate = 0.0;  // exhaustive and abortive draws
};

inline constexpr ReferenceRates REFERENCE_RATES = {0.211, 0.125, 0.170, 0.344, 0.162};

}  // namespace history
