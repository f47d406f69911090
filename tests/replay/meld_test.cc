// Meld codes decoded into their tiles, and the codes that name no call.
#include "replay/meld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using replay::MeldKind;

std::vector<int> tiles_of(const replay::Meld& meld) {
  return {meld.tiles.begin(), meld.tiles.begin() + meld.size};
}

// Each kind of call, with codes worked out by hand from the bit layout.
TEST(Meld, DecodesEveryKind) {
  struct Case {
    const char* name;
    std::uint32_t code;
    MeldKind kind;
    std::vector<int> tiles;
    int moving;
  };
  const Case cases[] = {
      // Run 3 (4-5-6萬), the middle one taken; copies 0, 1, 2; from the left.
      {"chi",
       (10u << 10) | (0u << 3) | (1u << 5) | (2u << 7) | 4 | 3,
       MeldKind::chi,
       {12, 17, 22},
       17},
      // The last run, 7-8-9索: run 20, the lowest taken.
      {"chi of the last run", (60u << 10) | 4 | 3, MeldKind::chi, {96, 100, 104}, 96},
      // 白 (kind 31) without copy 2, the third of the others taken, from the right.
      {"pon", (95u << 9) | 8 | (2u << 5) | 1, MeldKind::pon, {124, 125, 127}, 127},
      // The same pon made a kan with the copy it left out.
      {"added kan",
       (95u << 9) | 16 | (2u << 5) | 1,
       MeldKind::added_kan,
       {124, 125, 126, 127},
       126},
      {"open kan", (45u << 8) | 2, MeldKind::open_kan, {44, 45, 46, 47}, 45},
      {"closed kan", 108u << 8, MeldKind::closed_kan, {108, 109, 110, 111}, 108},
      {"north", (121u << 8) | 32, MeldKind::kita, {121}, 121},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<replay::Meld> meld = replay::decode_meld(c.code);
    ASSERT_TRUE(meld.has_value());
    EXPECT_EQ(meld->kind, c.kind);
    EXPECT_EQ(tiles_of(*meld), c.tiles);
    EXPECT_EQ(meld->moving, c.moving);
  }
}

// A code with bits its kind never sets, or that names no tile, is no call at all.
TEST(Meld, RefusesImpossibleCodes) {
  struct Case {
    const char* name;
    std::uint32_t code;
  };
  const Case cases[] = {
      {"a pon and an added kan at once", (95u << 9) | 16 | 8 | 1},
      {"a chi of run 21, past the last", (63u << 10) | 4 | 3},
      {"a chi with its unused bit 9", (10u << 10) | (1u << 9) | 4 | 3},
      {"a chi from the caller's own seat", (10u << 10) | 4},
      {"a pon of kind 34", (102u << 9) | 8 | 1},
      {"a pon with its unused bit 7", (95u << 9) | 128 | 8 | 1},
      {"a pon from the caller's own seat", (95u << 9) | 8},
      {"a kan of tile 136", 136u << 8},
      {"a kan with its unused bit 6", (108u << 8) | 64},
      {"a north that is no north", (100u << 8) | 32},
      {"a north with a seat", (121u << 8) | 32 | 1},
      {"more than 16 bits", (1u << 16) | (108u << 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(replay::decode_meld(c.code).has_value());
  }
}

}  // namespace
