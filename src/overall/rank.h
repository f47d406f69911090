// The stable rank (安定段位) and the opponents' average rank (他家段位).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamelog/filters.h"
#include "overall/counters.h"

namespace overall {

// Rank index 0 to 20, as the game log writes ranks, to rank title: 0 is
// 新人, 10 is 初段, 20 is 天鳳. A dan number is the index less 9 (1 for 初段).
extern const std::array<std::string_view, 21> RANK_TITLES;
inline constexpr std::int64_t FIRST_DAN_INDEX = 10;

// The stable rank is the dan at which the rank points that a player's
// placements win would balance what their last places lose. Each placement
// but the last wins the points of its room (by room code 0 to 7; private
// lobbies count for nothing): four players 1st to 3rd, three players 1st and
// 2nd. A last place loses fixed points plus, per dan, the game weight of its
// length.
extern const std::array<std::array<int, 3>, 8> FOUR_PLAYER_RANK_POINTS;
extern const std::array<std::array<int, 2>, 8> THREE_PLAYER_RANK_POINTS;
inline constexpr int LAST_PLACE_POINTS_EAST_SOUTH = -30;  // 東南 (even room code)
inline constexpr int LAST_PLACE_POINTS_EAST_ONLY = -20;   // 東風 (odd room code)
inline constexpr int GAME_WEIGHT_EAST_SOUTH = 15;
inline constexpr int GAME_WEIGHT_EAST_ONLY = 10;

// Which form of the stable rank a run uses: four players for the
// four-player filter, three players for the others.
enum class RankForm { four_player, three_player };
RankForm rank_form(gamelog::PlayerFilter players);

// The stable rank as a dan number (1 for 初段) over the games counted in
// `placements_by_room`, any set of them: nothing where 安定段位 shows "---"
// (no game outside the private lobbies), +∞ where it shows "∞段.00" (no last
// place outside them).
std::optional<double> stable_dan(const std::array<PerRoom, 4>& placements_by_room, RankForm form);

// The title of a rank index of RANK_TITLES; any other index as its dan
// number and 段 (21 gives 12段).
std::string rank_title(std::int64_t index);

// The text of 安定段位; only for a run with games. The four-player form
// serves the four-player filter, the three-player form the others.
std::string stable_rank_text(const Counters& counters, gamelog::PlayerFilter players);

// The text of 他家段位; only for a run with games. `opponents` is 3 for the
// four-player filter and 2 otherwise.
std::string opponents_rank_text(const Counters& counters, int opponents);

}  // namespace overall
