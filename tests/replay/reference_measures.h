// The hand measures straight from their definitions, by exhaustive search: slow, and plain
// enough to check by reading. The fast table-driven measures are tested against these.
#pragma once

#include <cstdint>

#include "replay/tiles.h"

namespace replay_test::reference {

// Shanten is one less than the fewest tiles the hand misses from a complete hand of the form,
// whatever the number of copies of a kind in that complete hand.
int regular_shanten(const replay::TileCounts& hand, int calls);
int seven_pairs_shanten(const replay::TileCounts& hand);
int thirteen_orphans_shanten(const replay::TileCounts& hand);

// The hand, all of its tiles, is four sets less the calls and a pair, seven pairs of different
// kinds, or the thirteen orphans with one of them twice.
bool is_complete(const replay::TileCounts& hand, int calls);

// Every kind whose one more tile makes the hand complete.
std::uint64_t waits(const replay::TileCounts& hand, int calls);

}  // namespace replay_test::reference
