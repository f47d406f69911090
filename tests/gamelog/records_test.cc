/*
 * Checks how the text of game logs becomes numbers: seats from paths and tags, room codes from
 * type bits and a lobby, and the integers, fractions, lists and hand values held in attributes.
 * Fixed tables cover the edges, while the seat search in tags is compared with a slower search
 * over random tags. A number that cannot be had is an empty optional, not a zero, because zero is
 * itself a valid seat, lobby and room code.
 */
#include "gamelog/records.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "gamelog/attributes.h"
#include "gamelog/win_tag.h"

namespace {

using gamelog::room_code;
using gamelog::seat_from_path;

TEST(Seat, FirstSeatTextAnywhereInThePath) {
  EXPECT_EQ(seat_from_path("log/2024&tw=2.mjlog"), 2);
  EXPECT_EQ(seat_from_path("log/x&tw=3&tw=1.mjlog"), 1);  // tw=1 is tested before tw=3
  EXPECT_EQ(seat_from_path("tw=0/2024&tw=3.mjlog"), 0);   // a folder name counts too
  EXPECT_EQ(seat_from_path("tw=2/2024&tw=0.mjlog"), 0);
  EXPECT_EQ(seat_from_path("log/2024.mjlog"), std::nullopt);
  // Seats run from 0 to 3, so a 4 leaves the path without a seat.
  EXPECT_EQ(seat_from_path("log/tw=4.mjlog"), std::nullopt);
}

TEST(Seat, FirstSeatTextOfATagInOnePass) {
  // The same answer as testing who="0" to who="3" in turn, on tags that hold
  // several, damaged or case-shifted seat texts.
  const std::string pieces[] = {R"(who="3")",     R"(who="1")", R"(who="4")", R"(who="0)",
                                R"(fromWho="2")", R"(Who="0")", R"(who="")",  " ",
                                R"(who=")"};
  std::mt19937 random(5);
  for (int round = 0; round < 20000; ++round) {
    std::string tag = "<AGARI ";
    // The 9 is the number of pieces above and has to change with them; a larger value would read
    // past the array.
    for (int n = static_cast<int>(random() % 5); n > 0; --n) tag += pieces[random() % 9];
    for (const auto& [attribute, texts] :
         {std::pair{gamelog::WHO_ATTRIBUTE, gamelog::WHO_SEAT_TEXTS},
          std::pair{gamelog::FROM_WHO_ATTRIBUTE, gamelog::FROM_WHO_SEAT_TEXTS}}) {
      std::optional<int> expected;
      // Going down from 3, each hit overwrites the one before, so the lowest seat present remains:
      // a tag with who="3" and then who="1" expects 1, whatever their order.
      for (int seat = 3; seat >= 0; --seat) {
        if (gamelog::contains(tag, texts[static_cast<std::size_t>(seat)])) expected = seat;
      }
      ASSERT_EQ(gamelog::first_seat_in(tag, attribute), expected) << tag;
    }
  }
}

TEST(RoomCode, FromTypeBitsAndLobby) {
  struct Case {
    int type;
    int lobby;
    int code;
  };
  // With lobby 0, a missing 32 adds 4 to the code, a missing 128 adds 2 and a missing 8 adds 1:
  // type 32 alone gives 2 + 1 = 3. Any other lobby gives 8 whatever the bits, so 169 (128 + 32 + 8
  // + 1) with lobby 12 is 8, not 0.
  const Case cases[] = {
      {8 + 32 + 128, 0, 0}, {32 + 128, 0, 1}, {8 + 32, 0, 2}, {32, 0, 3},   {8 + 128, 0, 4},
      {128, 0, 5},          {8, 0, 6},        {0, 0, 7},      {169, 12, 8}, {0, 1234, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(room_code(c.type, c.lobby), c.code) << c.type;
}

TEST(Lobby, ZeroAnywhereWinsOverAnEarlierLobby) {
  EXPECT_EQ(gamelog::find_lobby(R"(<GO lobby="5"/><X lobby="0"/>)"), 0);
  EXPECT_EQ(gamelog::find_lobby(R"(<GO lobby="5"/><X lobby="7"/>)"), 5);
  EXPECT_EQ(gamelog::find_lobby(R"(<GO lobby="00"/>)"), 0);
  EXPECT_EQ(gamelog::find_lobby(R"(<GO type="9"/>)"), std::nullopt);
  // A lobby that is no number is skipped and the search goes on to the next one.
  EXPECT_EQ(gamelog::find_lobby(R"(<A lobby="x"/><GO lobby="4"/>)"), 4);
  EXPECT_EQ(gamelog::find_lobby(R"(<GO lobby="99999999999"/>)"), std::nullopt);
  EXPECT_EQ(gamelog::find_type_bits(R"(<GO type="169"/><GO type="9"/>)"), 169);
  EXPECT_EQ(gamelog::find_type_bits(R"(<GO type="-1"/>)"), std::nullopt);
}

TEST(Numbers, IntegersWithinThe32BitRange) {
  EXPECT_EQ(gamelog::to_int("0"), 0);
  EXPECT_EQ(gamelog::to_int("007"), 7);
  EXPECT_EQ(gamelog::to_int("-25"), -25);
  EXPECT_EQ(gamelog::to_int("2147483647"), std::numeric_limits<std::int32_t>::max());
  // The lowest value has no positive counterpart in 32 bits: 2147483648 is refused below, yet with
  // a minus sign it must convert.
  EXPECT_EQ(gamelog::to_int("-2147483648"), std::numeric_limits<std::int32_t>::min());
  for (const char* bad : {"", "-", "2147483648", "+1", " 1", "1a", "1.0", "--1"}) {
    EXPECT_EQ(gamelog::to_int(bad), std::nullopt) << bad;
  }
}

TEST(Numbers, FractionsAreDigitsWithAnOptionalPoint) {
  EXPECT_EQ(gamelog::to_fraction("2174.90"), 2174.90);
  EXPECT_EQ(gamelog::to_fraction("1500"), 1500.0);
  EXPECT_EQ(gamelog::to_fraction("-20.0"), -20.0);
  EXPECT_EQ(gamelog::to_fraction("0.1"), 0.1);
  // Too small and too large differ: 400 zeros after the point underflow to 0.0 and are accepted,
  // while 400 nines exceed the range of a double and give nothing.
  EXPECT_EQ(gamelog::to_fraction("0." + std::string(400, '0') + "1"), 0.0);
  for (const std::string& bad :
       std::vector<std::string>{"", "1,5", "1x5", "1.", ".5", "1.2.3", std::string(400, '9')}) {
    EXPECT_EQ(gamelog::to_fraction(bad), std::nullopt) << bad;
  }
}

TEST(YakuList, EveryPieceMustBeANumber) {
  EXPECT_TRUE(gamelog::is_valid_list("1,1,52,2"));
  EXPECT_TRUE(gamelog::is_valid_list("39"));
  // A list is stricter than to_int about signs: -25 converts on its own, but a negative piece
  // makes the whole list invalid.
  for (const char* bad : {"1,,2", "1,1,", ",1", "1,-1", "1,x", "1, 2", "99999999999"}) {
    EXPECT_FALSE(gamelog::is_valid_list(bad)) << bad;
  }
  std::vector<std::pair<std::size_t, std::int32_t>> pieces;
  // Items are numbered from 1, not 0, so the code of a pair has an odd number and its han an even
  // one.
  gamelog::for_each_list_item("7,1,52,3,0", [&](std::size_t number, std::int32_t value) {
    pieces.emplace_back(number, value);
  });
  EXPECT_EQ(pieces, (std::vector<std::pair<std::size_t, std::int32_t>>{
                        {1, 7}, {2, 1}, {3, 52}, {4, 3}, {5, 0}}));
}

// The overall and the hand statistics read yaku lists in pairs; a list that ends on a code gives
// that code without han rather than dropping it.
TEST(YakuList, PairsOfCodeAndHan) {
  using Pair = std::pair<std::int32_t, std::optional<std::int32_t>>;
  const std::pair<const char*, std::vector<Pair>> cases[] = {
      {"1,1,52,2", {{1, 1}, {52, 2}}},
      {"7,1,52", {{7, 1}, {52, std::nullopt}}},
      {"39", {{39, std::nullopt}}},
  };
  for (const auto& [list, expected] : cases) {
    std::vector<Pair> pairs;
    gamelog::for_each_yaku(list, [&](std::int32_t code, std::optional<std::int32_t> han) {
      pairs.emplace_back(code, han);
    });
    EXPECT_EQ(pairs, expected) << list;
  }
}

// Each number of ten= converts on its own: a statistic that does not need a
// number beyond the 32-bit range still reads the win.
TEST(HandValue, EachNumberOfTheTenAttribute) {
  struct Case {
    const char* tag;
    std::optional<std::int32_t> fu, points, limit;
  };
  // Converting separately still needs all three numbers to be there: with only "30,1000" even the
  // fu and points stay empty, whereas an oversized number empties just its own field.
  const Case cases[] = {
      {R"(<AGARI ten="30,7700,1" />)", 30, 7700, 1},
      {R"(<AGARI ten="99999999999,8000,1" />)", std::nullopt, 8000, 1},
      {R"(<AGARI ten="40,99999999999,5" />)", 40, std::nullopt, 5},
      {R"(<AGARI ten="30,1000" />)", std::nullopt, std::nullopt, std::nullopt},
      {R"(<AGARI />)", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const gamelog::HandValue value = gamelog::find_hand_value(c.tag);
    EXPECT_EQ(value.fu, c.fu) << c.tag;
    EXPECT_EQ(value.points, c.points) << c.tag;
    EXPECT_EQ(value.limit, c.limit) << c.tag;
  }
}

}  // namespace
