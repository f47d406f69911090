/*
 * Packs a meld into one integer by shifting its parts into separate bit fields. Chi and pon codes
 * combine the kind, the place of the called tile and the copies used; kans and kita store a tile
 * number above the low byte. An added kan is derived from its pon's code.
 */
#include "loggen/meld_code.h"

#include <algorithm>

#include "loggen/tiles.h"

namespace loggen {
namespace {

constexpr std::uint32_t FROM_LEFT = 3;

// A tile that is not found gives 3, which would spill into the next run or kind.
std::uint32_t position_of(const std::array<int, 3>& tiles, int called) {
  return static_cast<std::uint32_t>(std::find(tiles.begin(), tiles.end(), called) - tiles.begin());
}

}  // namespace

std::uint32_t chi_code(const std::array<int, 3>& tiles, int called) {
  const int base = kind_of(tiles[0]);
  // A suit has seven runs, so base 12 becomes 1 * 7 + 3 = 10.
  const auto run = static_cast<std::uint32_t>(base / 9 * 7 + base % 9);
  std::uint32_t code = (run * 3 + position_of(tiles, called)) << 10;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    code |= static_cast<std::uint32_t>(tiles[i] % 4) << (3 + 2 * i);
  }
  return code | CHI_BIT | FROM_LEFT;
}

std::uint32_t pon_code(const std::array<int, 3>& tiles, int called, int from) {
  std::array<int, 3> sorted = tiles;
  std::sort(sorted.begin(), sorted.end());
  int unused_copy = 0;
  // Three tiles cannot cover four copies, so this ends by 3. Copies 20, 22 and 23 leave 1.
  while (std::find(sorted.begin(), sorted.end(), kind_of(tiles[0]) * 4 + unused_copy) !=
         sorted.end()) {
    ++unused_copy;
  }
  const auto kind = static_cast<std::uint32_t>(kind_of(tiles[0]));
  return ((kind * 3 + position_of(sorted, called)) << 9) | PON_BIT |
         (static_cast<std::uint32_t>(unused_copy) << 5) | static_cast<std::uint32_t>(from);
}

std::uint32_t added_kan_code(std::uint32_t pon) {
  // The unused copy in bits 5 and 6 stays and now names the added tile.
  return (pon & ~PON_BIT) | ADDED_KAN_BIT;
}

std::uint32_t open_kan_code(int called, int from) {
  return static_cast<std::uint32_t>(called) << 8 | static_cast<std::uint32_t>(from);
}

std::uint32_t closed_kan_code(int tile) {
  return static_cast<std::uint32_t>(tile) << 8;
}

std::uint32_t kita_code(int tile) {
  return static_cast<std::uint32_t>(tile) << 8 | KITA_BIT;
}

}  // namespace loggen
