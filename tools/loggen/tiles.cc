/*
 * Builds the tile sets and turns a dora indicator into the kind it marks. Both set builders ask
 * in_tile_set, so the three-player rule stands in one place.
 */
#include "loggen/tiles.h"

namespace loggen {

bool in_tile_set(int tile, bool three_player) {
  const int kind = kind_of(tile);
  return !three_player || kind == 0 || kind >= 8;
}

std::vector<std::uint8_t> tile_set(bool three_player) {
  std::vector<std::uint8_t> tiles;
  for (int tile = 0; tile < KIND_COUNT * 4; ++tile) {
    if (in_tile_set(tile, three_player)) tiles.push_back(static_cast<std::uint8_t>(tile));
  }
  return tiles;
}

std::vector<int> kinds_in_set(bool three_player) {
  std::vector<int> kinds;
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    if (in_tile_set(kind * 4, three_player)) kinds.push_back(kind);
  }
  return kinds;
}

int dora_kind(int indicator_tile, bool three_player) {
  const int kind = kind_of(indicator_tile);
  if (kind >= FIRST_DRAGON) return kind == FIRST_DRAGON + 2 ? FIRST_DRAGON : kind + 1;
  if (kind >= EAST) return kind == NORTH ? EAST : kind + 1;
  if (three_player && kind == 0) return 8;
  // Wraps within the suit of nine: kind 12 gives 13, kind 17 goes back to 9.
  return kind % 9 == 8 ? kind - 8 : kind + 1;
}

}  // namespace loggen
