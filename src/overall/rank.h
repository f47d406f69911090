// The stable rank (安定段位) and the opponents' average rank (他家段位).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "overall/counters.h"

namespace overall {

// Rank index 0 to 20, as the game log writes ranks, to rank title.
extern const std::array<std::string_view, 21> DAN;

// Rank points of the placements by room code 0 to 7: four players 1st to 3rd,
// three players 1st and 2nd. Room code 8 (other lobbies) has none.
extern const std::array<std::array<int, 3>, 8> TENHO_RANK;
extern const std::array<std::array<int, 2>, 8> TENHO_RANK2;
inline constexpr int TENHO_BASE_MINUS_PT = -30;   // last place, 東南 (even room code)
inline constexpr int TENHO_BASE_MINUS_PT2 = -20;  // last place, 東風 (odd room code)
inline constexpr int TENHO_DAN_MINUS_PT1 = 15;    // weight per 東南 game
inline constexpr int TENHO_DAN_MINUS_PT2 = 10;    // weight per 東風 game

// The text of 安定段位; only for a run with games. The four-player form
// serves the player-count filter 1, the three-player form every other value.
std::string stable_rank_text(const Counters& counters, std::int64_t players);

// The text of 他家段位; only for a run with games. `opponents` is 3 for the
// four-player filter and 2 otherwise.
std::string opponents_rank_text(const Counters& counters, int opponents);

}  // namespace overall
