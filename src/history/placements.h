// Games counted by the player's place and room code: all that the stable
// rank reads, over any set of the history's games (a rolling window, a side
// of the comparison, a resample).
#pragma once

#include <array>
#include <cstdint>

#include "history/record.h"
#include "overall/rank.h"

namespace history {

using overall::RankForm;
using Placements = std::array<overall::PerRoom, 4>;

// Adds `count` games of `game`'s place and room code; -1 takes one out.
inline void add_placement(Placements& placements, const GameRecord& game, std::int64_t count = 1) {
  placements[static_cast<std::size_t>(game.placement - 1)]
            [static_cast<std::size_t>(game.room_code)] += count;
}

}  // namespace history
