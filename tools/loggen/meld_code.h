// The 16-bit meld codes of the N tag, laid out as the service lays them out.
//
// The low two bits name the seat the tile came from, counted from the caller around the four
// places of the table (0: none, 1: the right, 2: across, 3: the left). Three-player games keep
// the empty fourth place in that count, so the discarder is (caller + bits) mod 4 there too. Bit 4
// marks a chi, bit 8 a pon, bit 16 an added kan, bit 32 a 北 set aside; kans have none of these
// bits and keep the tile in the upper byte.
#pragma once

#include <array>
#include <cstdint>

namespace loggen {

constexpr std::uint32_t CHI_BIT = 4;
constexpr std::uint32_t PON_BIT = 8;
constexpr std::uint32_t ADDED_KAN_BIT = 16;
constexpr std::uint32_t KITA_BIT = 32;

// The low bits of a call by `caller` on a tile of `discarder`.
constexpr int from_bits(int caller, int discarder) {
  return (discarder - caller + 4) % 4;
}

// `tiles` in ascending kind order, consecutive kinds of one suit; `called` is one of them.
std::uint32_t chi_code(const std::array<int, 3>& tiles, int called);
// `tiles` are three copies of one kind; the fourth copy is the one an added kan adds later.
std::uint32_t pon_code(const std::array<int, 3>& tiles, int called, int from);
// The pon's code turned into the code of the added kan that completes it.
std::uint32_t added_kan_code(std::uint32_t pon);
std::uint32_t open_kan_code(int called, int from);
std::uint32_t closed_kan_code(int tile);
std::uint32_t kita_code(int tile);

}  // namespace loggen
