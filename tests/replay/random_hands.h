// Random hands for comparing the measures with their definitions: plain draws from the wall,
// and hands drawn towards the cases that need care (near tenpai, many pairs, quads, honours,
// one suit).
#pragma once

#include <cstdint>
#include <vector>

#include "replay/tiles.h"

namespace replay_test {

struct SampleHand {
  replay::TileCounts hand;
  int calls = 0;
  const char* source = "";
};

// For each source, calls 0 to 4 and hands of both 13 - 3 * calls and 14 - 3 * calls tiles:
// `per_case` hands. The same seed gives the same hands.
std::vector<SampleHand> sample_hands(int per_case, std::uint64_t seed);

}  // namespace replay_test
