// The meld code of a call (the m attribute of an N tag), decoded into its tiles.
//
// Bits from 0: the two lowest name the seat, relative to the caller, whose tile was taken; bit
// 2 marks a chi, 3 a pon, 4 an added kan, 5 a north set aside (three players); a code with none
// of them is a kan, open when its two lowest bits name a seat and closed when they are 0. The
// rest says which tiles: see decode_meld.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace replay {

enum class MeldKind : std::uint8_t { chi, pon, added_kan, open_kan, closed_kan, kita };

struct Meld {
  MeldKind kind = MeldKind::chi;
  // Every tile of the meld: three for a chi or pon, four for a kan, the north for a kita.
  std::array<std::uint8_t, 4> tiles{};
  std::uint8_t size = 0;
  // The tile that moves at the call: the discard taken by a chi, pon or open kan, the tile an
  // added kan adds from the hand, the north set aside, for a closed kan the tile the code names.
  std::uint8_t moving = 0;
};

// The meld, or nothing when the code names no tile or has a bit that its kind never sets: kind
// bits that contradict each other, bits of no field, a discarder of 0 for a chi or pon, a
// north that is no north, a number above 16 bits.
std::optional<Meld> decode_meld(std::uint32_t code);

// A call counts towards a hand's sets (chi, pon and every kan); a north set aside does not.
constexpr bool is_call(MeldKind kind) {
  return kind != MeldKind::kita;
}

// Made with another player's discard: chi, pon, open kan, and an added kan, which grew from a pon.
constexpr bool is_open(MeldKind kind) {
  return kind == MeldKind::chi || kind == MeldKind::pon || kind == MeldKind::open_kan ||
         kind == MeldKind::added_kan;
}

}  // namespace replay
