#include "replay/meld.h"

#include "replay/tiles.h"

namespace replay {
namespace {

constexpr std::uint32_t CODE_LIMIT = 0xFFFF;  // the service writes 16-bit codes
constexpr std::uint32_t FROM_BITS = 3;
constexpr std::uint32_t CHI_BIT = 4;
constexpr std::uint32_t PON_BIT = 8;
constexpr std::uint32_t ADDED_KAN_BIT = 16;
constexpr std::uint32_t KITA_BIT = 32;
// Bits that no field of the kind uses.
constexpr std::uint32_t CHI_UNUSED = 1u << 9;
constexpr std::uint32_t PON_UNUSED = 3u << 7;
constexpr std::uint32_t KITA_UNUSED = 0xDF;  // bits 0-7 but the kita bit
constexpr std::uint32_t KAN_UNUSED = 0xFC;   // bits 2-7

constexpr int RUNS_PER_SUIT = SUIT_LENGTH - 2;  // a chi's lowest kind is 1 to 7 of a suit

Meld whole_kind(MeldKind kind, int tile_kind, int moving) {
  Meld meld{kind, {}, COPIES, static_cast<std::uint8_t>(moving)};
  for (int copy = 0; copy < COPIES; ++copy) {
    meld.tiles[copy] = static_cast<std::uint8_t>(tile_kind * COPIES + copy);
  }
  return meld;
}

// t = code >> 10 is 3 × the run's place among the 21 runs + which of its tiles was taken; each
// tile's copy stands in two bits from bit 3 up.
std::optional<Meld> chi(std::uint32_t code) {
  if ((code & CHI_UNUSED) != 0 || (code & FROM_BITS) == 0) return std::nullopt;
  const std::uint32_t t = code >> 10;
  const std::uint32_t run = t / 3;
  if (run >= NUMBER_SUITS * RUNS_PER_SUIT) return std::nullopt;
  const int lowest = static_cast<int>(run / RUNS_PER_SUIT * SUIT_LENGTH + run % RUNS_PER_SUIT);
  Meld meld{MeldKind::chi, {}, 3, 0};
  for (int i = 0; i < 3; ++i) {
    const auto copy = static_cast<int>((code >> (3 + 2 * i)) & 3);
    meld.tiles[i] = static_cast<std::uint8_t>((lowest + i) * COPIES + copy);
  }
  meld.moving = meld.tiles[t % 3];
  return meld;
}

// t = code >> 9 is 3 × the kind + which of the pon's tiles was taken; bits 5-6 name the copy
// that the pon leaves out, which an added kan adds.
std::optional<Meld> pon_or_added_kan(std::uint32_t code, bool added) {
  if ((code & PON_UNUSED) != 0 || (code & FROM_BITS) == 0) return std::nullopt;
  const std::uint32_t t = code >> 9;
  const auto tile_kind = static_cast<int>(t / 3);
  if (tile_kind >= KIND_COUNT) return std::nullopt;
  const int left_out = tile_kind * COPIES + static_cast<int>((code >> 5) & 3);
  if (added) return whole_kind(MeldKind::added_kan, tile_kind, left_out);
  Meld meld{MeldKind::pon, {}, 0, 0};
  for (int copy = 0; copy < COPIES; ++copy) {
    const int tile = tile_kind * COPIES + copy;
    if (tile != left_out) meld.tiles[meld.size++] = static_cast<std::uint8_t>(tile);
  }
  meld.moving = meld.tiles[t % 3];
  return meld;
}

std::optional<Meld> kita(std::uint32_t code) {
  const std::uint32_t tile = code >> 8;
  if ((code & KITA_UNUSED) != 0 || tile >= TILE_COUNT || kind_of(static_cast<int>(tile)) != NORTH) {
    return std::nullopt;
  }
  return Meld{
      MeldKind::kita, {static_cast<std::uint8_t>(tile)}, 1, static_cast<std::uint8_t>(tile)};
}

std::optional<Meld> kan(std::uint32_t code) {
  const std::uint32_t tile = code >> 8;
  if ((code & KAN_UNUSED) != 0 || tile >= TILE_COUNT) return std::nullopt;
  const MeldKind kind = (code & FROM_BITS) != 0 ? MeldKind::open_kan : MeldKind::closed_kan;
  return whole_kind(kind, kind_of(static_cast<int>(tile)), static_cast<int>(tile));
}

}  // namespace

std::optional<Meld> decode_meld(std::uint32_t code) {
  if (code > CODE_LIMIT) return std::nullopt;
  if ((code & CHI_BIT) != 0) return chi(code);
  if ((code & PON_BIT) != 0) {
    if ((code & ADDED_KAN_BIT) != 0) return std::nullopt;  // a pon and an added kan at once
    return pon_or_added_kan(code, false);
  }
  if ((code & ADDED_KAN_BIT) != 0) return pon_or_added_kan(code, true);
  if ((code & KITA_BIT) != 0) return kita(code);
  return kan(code);
}

}  // namespace replay
