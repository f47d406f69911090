// Good and bad riichi waits.
#pragma once

#include <cstdint>

#include "replay/tiles.h"

namespace analysis {

// A good shape waits on two kinds or more; a pure shanpon, which waits on two kinds, counts
// as bad: exactly two kinds, the hand holding exactly two of each, and the concealed tiles
// without those two pairs nothing but complete sets. `waits` as replay::waits gives them for
// `hand`, the concealed tiles.
bool is_good_shape(const replay::TileCounts& hand, std::uint64_t waits);

// The tiles are complete sets (runs and triplets) and nothing else.
bool only_sets(replay::TileCounts hand);

}  // namespace analysis
