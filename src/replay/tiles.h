// Tiles as the game logs number them, and a hand as the copies held of each kind.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

namespace replay {

// Kinds 0-8 are 1-9 萬, 9-17 1-9 筒, 18-26 1-9 索, 27-33 東 南 西 北 白 發 中.
inline constexpr int KIND_COUNT = 34;
inline constexpr int SUIT_LENGTH = 9;
inline constexpr int NUMBER_SUITS = 3;
inline constexpr int FIRST_HONOUR = NUMBER_SUITS * SUIT_LENGTH;
inline constexpr int HONOUR_KINDS = KIND_COUNT - FIRST_HONOUR;

// 北, the kind a three-player game sets aside.
inline constexpr int NORTH = FIRST_HONOUR + 3;

// Copies held of each kind.
using TileCounts = std::array<std::uint8_t, KIND_COUNT>;

// Tile ids 0-135 name the four copies of each kind in turn.
inline constexpr int COPIES = 4;
inline constexpr int TILE_COUNT = KIND_COUNT * COPIES;

constexpr int kind_of(int tile_id) {
  return tile_id / COPIES;
}

constexpr std::uint64_t kind_bit(int kind) {
  return std::uint64_t{1} << kind;
}

constexpr int tile_total(const TileCounts& hand) {
  return std::accumulate(hand.begin(), hand.end(), 0);
}

}  // namespace replay
