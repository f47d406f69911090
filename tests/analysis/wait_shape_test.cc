// Good and bad riichi waits, on hands whose waits a player names at a glance.
#include "analysis/wait_shape.h"

#include <gtest/gtest.h>

#include "hand_text.h"
#include "replay/shanten.h"

namespace {

TEST(WaitShape, GoodAndBadWaits) {
  struct Case {
    const char* name;
    const char* hand;
    bool good;
  };
  // Each hand holds thirteen tiles, one short of a complete hand. In 2345m either end can become
  // the pair, so 2m and 5m both win, while 1122m3344p5566s7z wins on 7z alone.
  const Case cases[] = {
      {"two-sided", "23m456p789s11122z", true},
      {"closed wait", "13m456p789s11122z", false},
      {"edge wait", "12m456p789s11122z", false},
      {"single wait", "123m456p789s1112z", false},
      {"pure shanpon", "11m99p234s567s789s", false},
      {"both ends of a four-run", "2345m456p789s111z", true},
      {"three-sided", "23456m456p789s11z", true},
      {"seven pairs", "1122m3344p5566s7z", false},
      {"thirteen-sided orphans", "19m19p19s1234567z", true},
      {"not tenpai at all", "13579m2468p1357s", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const replay::TileCounts hand = replay_test::hand_from_text(c.hand);
    // The waits come from replay::waits rather than the table, so a failure here can stem from
    // either function.
    EXPECT_EQ(analysis::is_good_shape(hand, replay::waits(hand, 0)), c.good);
  }
}

// Sets only: what is left of a pure shanpon when its pairs are taken out.
TEST(WaitShape, OnlySets) {
  struct Case {
    const char* hand;
    bool sets;
  };
  // The first case is the shanpon hand above without 11m and 99p. 111222333m and 123123123m are
  // the same nine tiles, no tiles count as zero sets, and 891m fails because runs do not wrap past
  // 9.
  const Case cases[] = {
      {"234s567s789s", true}, {"111222333m", true}, {"123123123m", true},
      {"789m111z", true},     {"", true},           {"12m", false},
      {"899m", false},        {"111z2z", false},    {"891m", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    // The empty text bypasses hand_from_text and uses a value-initialised TileCounts instead.
    const replay::TileCounts hand = std::string_view(c.hand).empty()
                                        ? replay::TileCounts{}
                                        : replay_test::hand_from_text(c.hand);
    EXPECT_EQ(analysis::only_sets(hand), c.sets);
  }
}

}  // namespace
