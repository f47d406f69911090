// Tiles as the log numbers them: 0..135, four copies of each of the 34 kinds
// (kind = tile / 4): 1-9 characters, 1-9 circles, 1-9 bamboo, the four winds, the three dragons.
#pragma once

#include <cstdint>
#include <vector>

namespace loggen {

constexpr int KIND_COUNT = 34;
constexpr int EAST = 27;  // winds 27..30 in seat order, dragons 31..33
constexpr int NORTH = 30;
constexpr int FIRST_DRAGON = 31;

constexpr int kind_of(int tile) {
  return tile / 4;
}
constexpr bool is_honor(int kind) {
  return kind >= EAST;
}
constexpr bool is_terminal_or_honor(int kind) {
  return is_honor(kind) || kind % 9 == 0 || kind % 9 == 8;
}
constexpr bool same_suit(int a, int b) {
  return !is_honor(a) && !is_honor(b) && a / 9 == b / 9;
}

// The red fives (5m, 5p, 5s), copy 0 of their kind.
constexpr bool is_red_five(int tile) {
  return tile == 16 || tile == 52 || tile == 88;
}

// The three-player set leaves out the 2 to 8 of characters.
bool in_tile_set(int tile, bool three_player);
std::vector<std::uint8_t> tile_set(bool three_player);
std::vector<int> kinds_in_set(bool three_player);

// The kind that a dora indicator makes dora; with three players 1m indicates 9m and back.
int dora_kind(int indicator_tile, bool three_player);

}  // namespace loggen
