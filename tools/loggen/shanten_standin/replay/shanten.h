// TEMPORARY stand-in for the replay library's shanten module, with the same interface, until
// that module is on main. Delete this folder then and link haineria_replay instead.
#pragma once

#include <array>
#include <cstdint>

namespace replay {

using TileCounts = std::array<std::uint8_t, 34>;  // copies per kind (id / 4)

int shanten(const TileCounts& hand, int calls);  // 13-3c tiles: 0 = tenpai; 14-3c: -1 = complete
int regular_shanten(const TileCounts& hand, int calls);
int seven_pairs_shanten(const TileCounts& hand);
int thirteen_orphans_shanten(const TileCounts& hand);
bool is_complete(const TileCounts& hand, int calls);
std::uint64_t waits(const TileCounts& hand, int calls);  // bit k: kind k completes the hand

}  // namespace replay
