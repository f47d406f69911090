// Hand-checked hands, each a case that a shanten or wait calculation can get wrong.
#include <gtest/gtest.h>

#include <string>

#include "hand_text.h"
#include "reference_measures.h"
#include "replay/shanten.h"

namespace {

using replay_test::hand_from_text;
using replay_test::kinds_from_text;
using replay_test::kinds_text;

// Every form's shanten, the least allowed one, and whether a long hand is complete.
TEST(NamedHands, Shanten) {
  // The hand text leaves out called sets, since each call stands for one finished set. In the
  // expected values -1 is complete and 0 is one tile away.
  struct Case {
    const char* name;
    const char* hand;
    int calls;
    int regular;
    int seven_pairs;
    int thirteen_orphans;
    int shanten;
  };
  // Six partial sets fill only four sets: those miss one tile each, the pair with 1z misses one
  // more, and 5 - 1 gives 4. For seven pairs, 1111m counts as two tiles, so with four more pairs
  // and 6z the hand holds 11, and 14 - 11 - 1 gives 2.
  const Case cases[] = {
      {"complete regular hand", "123m456p789s11122z", 0, -1, 4, 8, -1},
      {"pure nine gates", "1112345678999m", 0, 0, 4, 10, 0},
      {"thirteen-sided orphans", "19m19p19s1234567z", 0, 8, 6, 0, 0},
      {"complete orphans", "19m19p19s12345677z", 0, 7, 5, -1, -1},
      {"complete seven pairs", "1122m3344p5566s77z", 0, 3, -1, 10, -1},
      {"a quad is one pair, not two", "1111m22m33p44p55s6z", 0, 2, 2, 10, 2},
      {"seven pairs with a quad is not complete", "1111m22m33p44p55s66z", 0, 2, 1, 10, 1},
      {"six partial sets count as four", "12m45m78m12p45p78p1z", 0, 4, 6, 10, 4},
      {"honours make no runs", "1234567z123456m", 0, 4, 6, 5, 4},
      {"runs stop at the end of a suit", "89m1p123s456s789s11z", 0, 0, 5, 7, 0},
      {"honour quads", "1111222233334z", 0, 2, 6, 8, 2},
      {"quads in one suit", "1111222233334m", 0, 0, 6, 11, 0},
      {"pure shanpon", "11m99p234s567s789s", 0, 0, 3, 9, 0},
      {"a call leaves only the regular form", "19m19p19s1234z", 1, 6, 6, 3, 6},
      {"three calls and a quad wait on its fifth copy", "1111m", 3, 0, 11, 11, 0},
      {"three calls and a fifth copy complete", "11111m", 3, -1, 11, 11, -1},
      {"four calls and a single tile", "5p", 4, 0, 12, 13, 0},
      {"four calls and a pair", "55p", 4, -1, 11, 13, -1},
      {"four calls and two singles", "57p", 4, 0, 11, 13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const replay::TileCounts hand = hand_from_text(c.hand);
    EXPECT_EQ(replay::regular_shanten(hand, c.calls), c.regular);
    // This form and the orphans take no calls, so rows with calls still have values for them, but
    // their overall shanten is the regular one: 19m19p19s1234z after one call is 6, not the
    // orphans' 3.
    EXPECT_EQ(replay::seven_pairs_shanten(hand), c.seven_pairs);
    EXPECT_EQ(replay::thirteen_orphans_shanten(hand), c.thirteen_orphans);
    EXPECT_EQ(replay::shanten(hand, c.calls), c.shanten);
    // Shanten -1 is not enough, the size must fit too: 14 tiles without calls, 5 after three.
    const bool long_hand = replay::tile_total(hand) == 14 - 3 * c.calls;
    EXPECT_EQ(replay::is_complete(hand, c.calls), long_hand && c.shanten == -1);
  }
}

// The kinds that complete the hand; none for a hand that is not tenpai or not of waiting size.
TEST(NamedHands, Waits) {
  struct Case {
    const char* name;
    const char* hand;
    int calls;
    const char* waits;
  };
  // A kind is a wait even when the hand holds all four copies, as with 1111m. Three calls leave
  // one set and the pair to fill, so 1112m waits on 2m (111 and 22) and on 3m (123 and 11).
  const Case cases[] = {
      {"pure nine gates", "1112345678999m", 0, "123456789m"},
      {"thirteen-sided orphans", "19m19p19s1234567z", 0, "19m19p19s1234567z"},
      {"orphans lacking one", "119m19p19s123456z", 0, "7z"},
      {"pure shanpon", "11m99p234s567s789s", 0, "1m9p"},
      {"closed kanchan", "13m456p789s11122z", 0, "2m"},
      {"seven pairs and runs at once", "1122334455667m", 0, "147m"},
      {"quads in one suit", "1111222233334m", 0, "12345m"},
      {"a closed quad waits on its fifth copy", "1111m234p567p789s", 0, "1m"},
      {"three calls and a quad", "1111m", 3, "1m"},
      {"three calls, a triplet and a single", "1112m", 3, "23m"},
      {"four calls and a single tile", "5p", 4, "5p"},
      {"honours only", "1112223334445z", 0, "5z"},
      {"a quad is not two pairs", "1111m22m33p44p55s6z", 0, ""},
      {"six partial sets", "12m45m78m12p45p78p1z", 0, ""},
      {"a complete hand is not of waiting size", "123m456p789s11122z", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kinds_text(replay::waits(hand_from_text(c.hand), c.calls)),
              kinds_text(kinds_from_text(c.waits)))
        << c.name;
  }
}

// Guards against reading outside the tables when a caller passes more tiles than a hand holds:
// such hands are still measured by the definition (spare tiles go unused).
TEST(NamedHands, OversizedHandsAreMeasured) {
  // These hold 16, 20 and 19 tiles, where four sets and a pair use 14. Keep each kind to four
  // copies: the reference search keys its stored results on counts from 0 to 4, and a fifth copy
  // would share a key with another hand.
  for (const char* text : {"1111222233334444m", "11112222333344445555p", "1111222233334444555z"}) {
    const replay::TileCounts hand = hand_from_text(text);
    EXPECT_EQ(replay::regular_shanten(hand, 0), replay_test::reference::regular_shanten(hand, 0))
        << text;
  }
}

}  // namespace
