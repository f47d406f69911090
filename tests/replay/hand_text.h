// Hands written the usual way, "123m456p789s1122z": digits, then the suit they belong to
// (m 萬, p 筒, s 索, z 東南西北白發中 as 1-7).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "replay/tiles.h"

namespace replay_test {

replay::TileCounts hand_from_text(std::string_view text);
std::string hand_text(const replay::TileCounts& hand);

// A set of kinds, as a hand holding each once.
std::uint64_t kinds_from_text(std::string_view text);
std::string kinds_text(std::uint64_t kinds);

}  // namespace replay_test
