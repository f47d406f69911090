// The last round (オーラス): which round it is, the position the player entered it in, and
// where that position finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamelog/walk.h"
#include "log_script.h"
#include "situations/game.h"

namespace {

using replay_test::LogScript;

// 169 has the bit of value 8 set and that of value 16 clear, so the subtraction and the addition
// below each change one bit and nothing else.
constexpr int EAST_SOUTH = 169;     // 鳳凰 東南 with red fives
constexpr int EAST_ONLY = 169 - 8;  // the same, 東風
constexpr int THREE_PLAYERS = 169 + 16;

// Texts as they go into the log. `number` counts from 0 through east and south, so "3" is east 4
// and "7" is south 4; `scores` are in seat order.
struct Round {
  const char* number;
  const char* dealer;
  const char* scores;
};

// Positions count from 1. `final_points` holds a pair for each seat, and the placement follows the
// second number: in the three-player case seat 0 with 200,10.0 is second, ahead of 300,0.0.
struct Case {
  const char* name;
  int type_bits;
  int seat;
  std::vector<Round> rounds;
  const char* final_points;
  int entering;  // 0: the game has no last round
  int placement;
};

// Builds the log text of a case. The rounds all have the same hands and end in an exhaustive draw,
// because the figures checked here come from the standings and the final points, not from the
// play.
std::string game_text(const Case& c) {
  const int players = c.type_bits == THREE_PLAYERS ? 3 : 4;
  LogScript s(players);
  s.game_type(c.type_bits).final_points(c.final_points);
  for (const Round& round : c.rounds) {
    s.standing(round.number, round.dealer, round.scores);
    if (players == 3) {
      // The seat that a three-player game does not have gets an empty hand.
      s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2239o7440n13088g", ""}, "9m");
    } else {
      s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2239o7440n13088g", "3377m3377p6699s4z"},
             "9m");
    }
    s.exhaustive_draw();
  }
  return s.text();
}

TEST(LastRound, EnteringPositionAndFinalPlacement) {
  // In the first case seats 0 and 2 both have 300; the tie goes to seat 0, so seat 2 enters second
  // and then finishes first with 310. In the repeats case seat 1 enters first with 400, and its
  // 150 in the repeat does not replace that position.
  const Case cases[] = {
      {"the lower seat of a tie ranks higher",
       EAST_SOUTH,
       2,
       {{"0", "0", "250,250,250,250"}, {"7", "3", "300,200,300,200"}},
       "300,0.0,200,-10.0,310,10.0,190,0.0",
       2,
       1},
      {"a tie with a higher seat",
       EAST_SOUTH,
       0,
       {{"7", "3", "300,200,300,200"}},
       "300,0.0,200,-10.0,310,10.0,190,0.0",
       1,
       2},
      {"the first of the last round's repeats",
       EAST_SOUTH,
       1,
       {{"7", "3", "100,400,300,200"}, {"7", "3", "100,150,450,300"}},
       "100,-30.0,150,-10.0,450,30.0,300,10.0",
       1,
       3},
      {"ended below zero before the last round",
       EAST_SOUTH,
       0,
       {{"0", "0", "250,250,250,250"}, {"5", "1", "400,-10,310,300"}},
       "400,30.0,-10,-30.0,310,10.0,300,-10.0",
       0,
       1},
      {"south 4 with another dealer is not the last round",
       EAST_SOUTH,
       0,
       {{"7", "2", "250,250,250,250"}},
       "250,0.0,250,0.0,250,0.0,250,0.0",
       0,
       1},
      {"round numbers that jump straight to the last round",
       EAST_SOUTH,
       3,
       {{"0", "0", "250,250,250,250"}, {"7", "3", "260,250,240,250"}},
       "260,10.0,250,0.0,240,-10.0,250,0.0",
       3,
       2},
      {"east 4 of an east-only game",
       EAST_ONLY,
       3,
       {{"0", "0", "250,250,250,250"}, {"3", "3", "250,250,250,240"}},
       "250,0.0,250,0.0,250,0.0,240,-10.0",
       4,
       4},
      {"east 4 of an east-south game is not its last round",
       EAST_SOUTH,
       3,
       {{"3", "3", "250,250,250,240"}},
       "250,0.0,250,0.0,250,0.0,240,-10.0",
       0,
       4},
      {"three players: south 3 dealt by seat 2, last is third",
       THREE_PLAYERS,
       0,
       {{"0", "0", "350,350,350,0"}, {"6", "2", "200,300,550,0"}},
       "200,10.0,300,0.0,550,20.0,0,0.0",
       3,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "game&tw=" + std::to_string(c.seat) + ".mjlog";
    const std::string text = game_text(c);
    const gamelog::GameInput game = gamelog::make_game_input(path, c.seat, text, c.type_bits, 0);
    const situations::GameResult result =
        situations::analyse_game(game, c.type_bits == THREE_PLAYERS ? gamelog::PlayerFilter::three
                                                                    : gamelog::PlayerFilter::four);
    // A game with a fault adds nothing to the counters, so there would be nothing to compare
    // below.
    ASSERT_EQ(result.fault, replay::Fault::none) << replay::fault_text(result.fault);
    const situations::Counters& counters = result.counters;
    // The placement counts even when the game has no last round.
    EXPECT_EQ(counters.by_seat[c.seat], (situations::PlacementTally{1, c.placement}));
    // Stays at zero for a game without a last round, so the comparisons below also check that
    // nothing was counted for it.
    situations::Counters expected;
    const int last = c.type_bits == THREE_PLAYERS ? 3 : 4;
    if (c.entering != 0) {
      expected.final_by_entering[c.entering - 1][c.placement - 1] = 1;
      // A game goes into one of two pairs: entered last, where a better place avoids it, or
      // entered above last, where a worse place is a fall. Entering first and finishing third
      // gives entered_above_last 1 and fell 1; entering third of three and finishing second gives
      // entered_last 1 and avoided_last 1.
      if (c.entering == last) {
        expected.entered_last = 1;
        expected.avoided_last = c.placement < last ? 1 : 0;
      } else {
        expected.entered_above_last = 1;
        expected.fell = c.placement > c.entering ? 1 : 0;
      }
    }
    EXPECT_EQ(counters.final_by_entering, expected.final_by_entering);
    EXPECT_EQ(counters.entered_last, expected.entered_last);
    EXPECT_EQ(counters.avoided_last, expected.avoided_last);
    EXPECT_EQ(counters.entered_above_last, expected.entered_above_last);
    EXPECT_EQ(counters.fell, expected.fell);
  }
}

}  // namespace
