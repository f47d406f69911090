// The figures of small hand-built games, each worked out by hand: facing another player's
// riichi, the placements by seat and date, the dealer rounds, and the rounds whose dealer or
// scores do not read.
#include "situations/game.h"

#include <gtest/gtest.h>

#include <string>

#include "gamelog/walk.h"
#include "log_script.h"

namespace {

using replay_test::LogScript;
using situations::Counters;
using situations::ShantenGroup;

constexpr int FOUR_PLAYERS = 169;  // 鳳凰 東南 with red fives

situations::GameResult analyse(const std::string& text, int seat, std::string path = "") {
  if (path.empty()) path = "game&tw=" + std::to_string(seat) + ".mjlog";
  const gamelog::GameInput game = gamelog::make_game_input(path, seat, text, FOUR_PLAYERS, 0);
  return situations::analyse_game(game, gamelog::PlayerFilter::four);
}

Counters counters_of(const std::string& text, int seat, std::string path = "") {
  const situations::GameResult result = analyse(text, seat, std::move(path));
  EXPECT_FALSE(result.skipped.has_value());
  EXPECT_EQ(result.fault, replay::Fault::none) << replay::fault_text(result.fault);
  return result.counters;
}

int group(ShantenGroup g) {
  return static_cast<int>(g);
}

// The player, seat 0, holds 123m 456p 789s 東東 9p 5s: one from tenpai. Seat 1 declares riichi
// with 西 and is accepted (the facing moment), then seat 2 with 北; seat 3 throws 9p after
// both. The player's discards from there:
// - 西: seat 1 threw it, but before seat 2's acceptance and not seat 2: safe against one only,
//   while the hand held 9p, safe against both; the best hand one discard leaves is 1-shanten;
// - 9p, the riichi declaration tile, safe against both (thrown after both acceptances), from a
//   hand with 56s that one discard leaves tenpai;
// - 1p after the declaration, which is not counted.
LogScript facing_two_riichi() {
  LogScript s;
  s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.draw(0, "2z").discard(0, "2z");
  s.draw(1, "3z").declare_riichi(1).discard(1, "3z").accept_riichi(1);
  s.draw(2, "4z").declare_riichi(2).discard(2, "4z").accept_riichi(2);
  s.draw(3, "9p").discard(3, "9p");
  s.draw(0, "3z").discard(0, "3z");
  s.draw(1, "8s").discard(1, "8s").draw(2, "8s").discard(2, "8s").draw(3, "8s").discard(3, "8s");
  s.draw(0, "6s").declare_riichi(0).discard(0, "9p").accept_riichi(0);
  s.draw(1, "2p").discard(1, "2p").draw(2, "3p").discard(2, "3p").draw(3, "2s").discard(3, "2s");
  s.draw(0, "1p").discard(0, "1p");
  return s;
}

TEST(FacingRiichi, SafeAgainstEveryRiichiUpToTheDeclarationTile) {
  LogScript s = facing_two_riichi();
  s.exhaustive_draw();
  const Counters c = counters_of(s.text(), 0);
  Counters expected;
  expected.facing[group(ShantenGroup::one_away)].rounds = 1;
  expected.facing_discards[group(ShantenGroup::one_away)] = {1, 1, 0};
  expected.facing_discards[group(ShantenGroup::tenpai)] = {1, 1, 1};
  EXPECT_EQ(c.facing, expected.facing);
  EXPECT_EQ(c.facing_discards, expected.facing_discards);
}

// The round's end after the facing moment: a win of the player's, a deal-in to one riichi
// (a double ron counts once), or another's win that is none of the player's business.
TEST(FacingRiichi, WinsAndDealInsOfTheFacingRound) {
  struct Case {
    const char* name;
    void (*end)(LogScript&);
    std::int64_t wins;
    std::int64_t deal_ins;
  };
  const Case cases[] = {
      {"the player's tsumo",
       [](LogScript& s) {
         s.draw(1, "5m")
             .discard(1, "5m")
             .draw(2, "6m")
             .discard(2, "6m")
             .draw(3, "7m")
             .discard(3, "7m")
             .draw(0, "4s")
             .tsumo(0);
       },
       1, 0},
      {"a double ron on the player's tile", [](LogScript& s) { s.ron(1, 0).ron(2, 0); }, 0, 1},
      {"another seat's tsumo", [](LogScript& s) { s.draw(1, "5m").tsumo(1); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogScript s = facing_two_riichi();
    c.end(s);
    const Counters counters = counters_of(s.text(), 0);
    const situations::FacingRounds& rounds = counters.facing[group(ShantenGroup::one_away)];
    EXPECT_EQ(rounds.rounds, 1);
    EXPECT_EQ(rounds.wins, c.wins);
    EXPECT_EQ(rounds.deal_ins, c.deal_ins);
  }
}

// A riichi accepted after the player's own declaration makes no facing round, even before the
// player's riichi is accepted itself.
TEST(FacingRiichi, NoneAfterThePlayersOwnDeclaration) {
  LogScript s;
  s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.draw(0, "2z").declare_riichi(0).discard(0, "2z");
  s.draw(1, "3z").declare_riichi(1).discard(1, "3z").accept_riichi(1).accept_riichi(0);
  s.draw(2, "3z").discard(2, "3z").draw(3, "4z").discard(3, "4z").draw(0, "4z").discard(0, "4z");
  s.ron(1, 0);
  const Counters c = counters_of(s.text(), 0);
  EXPECT_EQ(c.facing, Counters{}.facing);
  EXPECT_EQ(c.facing_discards, Counters{}.facing_discards);
}

// A tenpai hand at the facing moment is in the 聴牌 group, its discards by the best hand each
// leaves; a riichi seen from the side of the riichi seat itself is no facing round.
TEST(FacingRiichi, GroupOfTheHandAtTheFacingMoment) {
  LogScript s;
  s.deal({"123m4569p56789s1z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.draw(0, "1z").discard(0, "9p");  // 123m 456p 789s 東東 56s: tenpai
  s.draw(1, "3z").declare_riichi(1).discard(1, "3z").accept_riichi(1);
  s.draw(2, "4z").discard(2, "4z").draw(3, "4z").discard(3, "4z");
  s.draw(0, "2z").discard(0, "2z").exhaustive_draw();
  const Counters c = counters_of(s.text(), 0);
  EXPECT_EQ(c.facing[group(ShantenGroup::tenpai)].rounds, 1);
  // The hand held nothing safe (only 西 and 北 were thrown at or after the riichi).
  EXPECT_EQ(c.facing_discards[group(ShantenGroup::tenpai)], (situations::FacingDiscards{1, 0, 0}));
  EXPECT_EQ(counters_of(s.text(), 1).facing, Counters{}.facing);
}

// A win that robs the player's added kan is a deal-in too. The player's pon of 東 makes the
// hand at the facing moment 123m 456p 789s 5s with one call: tenpai.
TEST(FacingRiichi, DealInOnTheAddedKanTile) {
  LogScript s;
  s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.draw(0, "2z").discard(0, "2z").draw(1, "1z").discard(1, "1z").pon(0).discard(0, "9p");
  s.draw(1, "3z").declare_riichi(1).discard(1, "3z").accept_riichi(1);
  s.draw(2, "5z").discard(2, "5z").draw(3, "5z").discard(3, "5z");
  s.draw(0, "1z").added_kan(0, "1z").ron(1, 0);
  const Counters counters = counters_of(s.text(), 0);
  const situations::FacingRounds& rounds = counters.facing[group(ShantenGroup::tenpai)];
  EXPECT_EQ(rounds.rounds, 1);
  EXPECT_EQ(rounds.wins, 0);
  EXPECT_EQ(rounds.deal_ins, 1);
}

// The dealer rounds and 連荘: the player deals, keeps the deal, loses it, and deals the game's
// last round, which no round follows.
TEST(DealerRounds, RepeatsOfRoundsThatAnotherFollows) {
  LogScript s;
  const char* const dealers[] = {"0", "0", "1", "0"};
  for (const char* dealer : dealers) {
    s.standing("0", dealer, "250,250,250,250");
    s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"},
           "9m");
    s.exhaustive_draw();
  }
  const Counters c = counters_of(s.text(), 0);
  EXPECT_EQ(c.rounds, 4);
  EXPECT_EQ(c.dealer_rounds, 3);
  EXPECT_EQ(c.dealer_rounds_followed, 2);
  EXPECT_EQ(c.dealer_repeats, 1);
}

// Placements go by the player's seat and by the hour and weekday of the file name's date; a
// name without a date counts in no band and no weekday.
TEST(PlacementsBySeatAndTime, DateOfTheFileName) {
  LogScript s;
  s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.exhaustive_draw().final_points("200,-10.0,300,10.0,250,0.0,250,0.0");
  // 2021-01-04 was a Monday.
  const Counters dated = counters_of(s.text(), 2, "2021010418gm-00a9-0000-00000000&tw=2.mjlog");
  // Seat 2 is second: seat 1 has more points, seat 3 as many (a tie does not come before).
  EXPECT_EQ(dated.by_seat[2], (situations::PlacementTally{1, 2}));
  EXPECT_EQ(dated.by_hour_band[3], (situations::PlacementTally{1, 2}));
  EXPECT_EQ(dated.by_weekday[0], (situations::PlacementTally{1, 2}));

  const Counters undated = counters_of(s.text(), 1, "game&tw=1.mjlog");
  EXPECT_EQ(undated.by_seat[1], (situations::PlacementTally{1, 1}));
  EXPECT_EQ(undated.by_hour_band, Counters{}.by_hour_band);
  EXPECT_EQ(undated.by_weekday, Counters{}.by_weekday);
}

// A round whose dealer or scores cannot be read, or do not fit the game's seats, makes the
// game inconsistent, and it adds nothing.
TEST(UnreadableStanding, MakesTheGameInconsistent) {
  struct Case {
    const char* name;
    const char* oya;
    const char* ten;
    bool readable;
  };
  const Case cases[] = {
      {"as the service writes them", "3", "250,-12,250,250", true},
      {"more values than seats", "0", "250,250,250,250,0", true},
      {"fewer values than seats", "0", "250,250,250", false},
      {"a value that is no number", "0", "250,250,2x0,250", false},
      {"an empty value", "0", "250,,250,250", false},
      {"a value of ten digits", "0", "1234567890,250,250,250", false},
      {"a sign without digits", "0", "250,-,250,250", false},
      {"a plus sign", "0", "+250,250,250,250", false},
      {"a dealer who is no seat", "4", "250,250,250,250", false},
      {"a dealer that is no number", "-1", "250,250,250,250", false},
      {"a dealer of ten digits", "0000000000", "250,250,250,250", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogScript s;
    s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"},
           "9m");
    s.exhaustive_draw();
    s.standing("1", c.oya, c.ten);
    s.deal({"123m4569p5789s11z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"},
           "9m");
    s.exhaustive_draw();
    const situations::GameResult result = analyse(s.text(), 0);
    if (c.readable) {
      EXPECT_EQ(result.fault, replay::Fault::none);
      EXPECT_EQ(result.counters.rounds, 2);
    } else {
      EXPECT_EQ(result.fault, replay::Fault::unreadable);
      EXPECT_EQ(result.counters, Counters{});
    }
  }
}

}  // namespace
