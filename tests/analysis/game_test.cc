// The figures of small hand-built rounds, each worked out by hand: which moments are measured,
// from whose side, and into which tally.
#include "analysis/game.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/figures.h"
#include "gamelog/walk.h"
#include "log_script.h"

namespace {

using analysis::Counters;
using replay_test::LogScript;

constexpr int FOUR_PLAYERS = 169;   // 鳳凰 東南 with red fives
constexpr int THREE_PLAYERS = 185;  // the same, three players

analysis::GameResult analyse(const std::string& text, int seat, int type_bits = FOUR_PLAYERS) {
  const std::string path = "game&tw=" + std::to_string(seat) + ".mjlog";
  const gamelog::GameInput game = gamelog::make_game_input(path, seat, text, type_bits, 0);
  return analysis::analyse_game(game, type_bits == THREE_PLAYERS ? gamelog::PlayerFilter::three
                                                                 : gamelog::PlayerFilter::four);
}

Counters counters_of(const std::string& text, int seat, int type_bits = FOUR_PLAYERS) {
  const analysis::GameResult result = analyse(text, seat, type_bits);
  EXPECT_FALSE(result.skipped.has_value());
  EXPECT_EQ(result.fault, replay::Fault::none) << replay::fault_text(result.fault);
  return result.counters;
}

// Every tally by its figure's label, so that a failure names the figures that differ.
std::string described(const Counters& counters) {
  std::string text = "games " + std::to_string(counters.games) + ", rounds " +
                     std::to_string(counters.rounds) + "\n";
  for (const analysis::Figure& figure : analysis::figures(counters)) {
    const std::int64_t part = figure.kind == analysis::FigureKind::mean ? figure.sum : figure.count;
    text += figure.label + " " + std::to_string(part) + "/" + std::to_string(figure.of) + "\n";
  }
  return text;
}

// One game of one round.
Counters one_round() {
  Counters c;
  c.games = 1;
  c.rounds = 1;
  return c;
}

void by_turn(Counters& c, std::initializer_list<int> shanten_after_each_turn) {
  int turn = 0;
  for (const int shanten : shanten_after_each_turn) {
    c.turn_shanten_sum[turn] += shanten;
    ++c.turn_hands[turn++];
  }
}

// The player, seat 0, is one tile from tenpai with 123m 456p 789s 2s 東東 白; draws 3s, throws
// 白 with riichi on 1s-4s (nothing of them in sight: 8 tiles) before anyone else, and draws 4s.
TEST(GameFigures, FirstRiichiOnGoodWaitWins) {
  LogScript s;
  s.deal({"123m456p789s2s115z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.draw(0, "3s").declare_riichi(0).discard(0, "5z").accept_riichi(0);
  s.draw(1, "8s").discard(1, "8s").draw(2, "8s").discard(2, "8s").draw(3, "8s").discard(3, "8s");
  s.draw(0, "4s").tsumo(0);

  Counters expected = one_round();
  expected.starting_shanten[1] = 1;
  expected.starting_shanten_sum = 1;
  by_turn(expected, {1, 0});
  expected.tenpai_rounds = 1;
  expected.first_tenpai_turn_sum = 1;
  expected.riichi = 1;
  expected.first_riichi = 1;
  expected.good_shape_riichi = 1;
  expected.wait_tiles_sum = 8;
  expected.good_shape_wins = 1;
  expected.first_riichi_wins = 1;
  expected.riichi_turn_sum = 1;
  EXPECT_EQ(described(counters_of(s.text(), 0)), described(expected));
}

// Seat 1 declares riichi first, on a hand three tiles short. The player, seat 0, then
// reaches a pure shanpon, 11m 99p with 234s 567s 789s, declares a chasing riichi with 白 and
// deals in with it to seat 1's riichi.
LogScript chasing_riichi_round() {
  LogScript s;
  s.deal({"11m99p234s567s78s5z", "2588m2588p33467z", "3377m3377p6699s4z", "4466m4466p1122s1z"},
         "9m");
  s.draw(0, "6z").discard(0, "6z");
  s.draw(1, "5m").declare_riichi(1).discard(1, "5m").accept_riichi(1);
  s.draw(2, "5m").discard(2, "5m").draw(3, "5m").discard(3, "5m");
  s.draw(0, "9s").declare_riichi(0).discard(0, "5z").ron(1, 0);
  return s;
}

TEST(GameFigures, ChasingRiichiOnPureShanponDealsInWithItsDeclarationTile) {
  Counters expected = one_round();
  expected.starting_shanten[1] = 1;
  expected.starting_shanten_sum = 1;
  by_turn(expected, {1, 1, 0});
  expected.tenpai_rounds = 1;
  expected.first_tenpai_turn_sum = 2;
  expected.riichi = 1;
  expected.chasing_riichi = 1;
  expected.wait_tiles_sum = 4;  // two each of 1m and 9p the player does not hold
  expected.riichi_turn_sum = 2;
  expected.deal_ins = 1;
  expected.tenpai_deal_ins = 1;
  expected.deal_ins_to_riichi = 1;
  expected.declaration_deal_ins = 1;
  expected.deal_in_turn_sum = 2;
  EXPECT_EQ(described(counters_of(chasing_riichi_round().text(), 0)), described(expected));
}

// The same round from seat 1: its riichi came first, on a hand with no wait at all (a bad
// shape, no tiles to wait on), and won.
TEST(GameFigures, RiichiWithoutWaitIsBadShapeAndCountsItsWin) {
  Counters expected = one_round();
  expected.starting_shanten[3] = 1;  // 2588m 2588p 33467z: three pairs, seven kinds
  expected.starting_shanten_sum = 3;
  by_turn(expected, {3, 3});
  expected.riichi = 1;
  expected.first_riichi = 1;
  expected.bad_shape_wins = 1;
  expected.first_riichi_wins = 1;
  expected.riichi_turn_sum = 1;
  EXPECT_EQ(described(counters_of(chasing_riichi_round().text(), 1)), described(expected));
}

// The player pons 白 (one short: 123m 456p 78s 東 南 with the pon), goes on one short, and
// discards 東 to a double ron: seat 1 with a pon of 發, seat 2 with neither call nor riichi.
TEST(GameFigures, DoubleRonToCalledAndDama) {
  LogScript s;
  s.deal({"123m456p789s1255z", "11m99m11p99p11s9s66z", "24m68m24p68p24s68s6z", "3377m3377p6699s5z"},
         "9m");
  s.draw(0, "4z").discard(0, "4z").draw(1, "4z").discard(1, "4z");
  s.draw(2, "6z").discard(2, "6z").pon(1).discard(1, "9s").draw(2, "7z").discard(2, "7z");
  s.draw(3, "5z").discard(3, "5z").pon(0).discard(0, "9s");
  s.draw(1, "3z").discard(1, "3z").draw(2, "7z").discard(2, "7z").draw(3, "8s").discard(3, "8s");
  s.draw(0, "3z").discard(0, "3z");
  s.draw(1, "2s").discard(1, "2s").draw(2, "2s").discard(2, "2s").draw(3, "2s").discard(3, "2s");
  s.draw(0, "4s").discard(0, "1z").ron(1, 0).ron(2, 0);

  Counters expected = one_round();
  expected.starting_shanten[1] = 1;
  expected.starting_shanten_sum = 1;
  by_turn(expected, {1, 1, 1, 1, 1});
  expected.calls = 1;
  expected.calls_with_discard = 1;
  expected.call_shanten_sum = 1;
  expected.call_rounds = 1;
  expected.deal_ins = 2;
  expected.deal_ins_to_called = 1;
  expected.deal_ins_to_dama = 1;
  expected.deal_in_turn_sum = 8;
  EXPECT_EQ(described(counters_of(s.text(), 0)), described(expected));
}

// The player pons 白 and is tenpai on 南 alone right after; drawing the fourth 白 it adds the
// kan, and seat 2 robs it. The hand is measured after the kan: still tenpai.
TEST(GameFigures, AddedKanRobbedIsATenpaiDealIn) {
  LogScript s;
  s.deal({"123m456p789s1255z", "11m99m11p99p11s99s6z", "24m68m24p68p24s68s6z", "3377m3377p5566s5z"},
         "9m");
  s.draw(0, "4z").discard(0, "4z").draw(1, "4z").discard(1, "4z").draw(2, "4z").discard(2, "4z");
  s.draw(3, "7z").discard(3, "5z").pon(0).discard(0, "1z");
  s.draw(1, "7z").discard(1, "7z").draw(2, "7z").discard(2, "7z").draw(3, "3z").discard(3, "3z");
  s.draw(0, "5z").added_kan(0, "5z").ron(2, 0);

  Counters expected = one_round();
  expected.starting_shanten[1] = 1;
  expected.starting_shanten_sum = 1;
  by_turn(expected, {1, 1, 0});
  expected.tenpai_rounds = 1;
  expected.first_tenpai_turn_sum = 2;
  expected.calls = 1;
  expected.calls_with_discard = 1;
  expected.call_shanten_sum = 0;
  expected.call_rounds = 1;
  expected.tenpai_after_call_rounds = 1;
  expected.deal_ins = 1;
  expected.tenpai_deal_ins = 1;
  expected.deal_ins_to_dama = 1;
  expected.deal_in_turn_sum = 2;
  EXPECT_EQ(described(counters_of(s.text(), 0)), described(expected));
}

// Dealt tenpai (123m 456p 789s 白白白 東), the player makes an open kan of the fourth 白 and
// wins on the replacement tile: a call without a discard after it has no shanten to count.
TEST(GameFigures, WinOnReplacementTileLeavesTheCallUnmeasured) {
  LogScript s;
  s.deal({"123m456p789s1555z", "11m99m11p99p11s99s6z", "24m68m24p68p24s68s6z", "3377m3377p5566s5z"},
         "9m");
  s.draw(0, "4z").discard(0, "4z").draw(1, "4z").discard(1, "4z").draw(2, "4z").discard(2, "4z");
  s.draw(3, "7z").discard(3, "5z").open_kan(0).draw(0, "1z").tsumo(0);

  Counters expected = one_round();
  expected.starting_shanten[0] = 1;
  by_turn(expected, {0, 0});
  expected.tenpai_rounds = 1;
  expected.calls = 1;
  expected.call_rounds = 1;
  EXPECT_EQ(described(counters_of(s.text(), 0)), described(expected));
}

// One from tenpai with 1111m 456p 789s 東東 南, the player draws 南, makes the closed kan of 1m
// and throws the replacement tile, 西, at once: a discard of the kind just drawn, yet the kan
// between them made the hand tenpai (456p 789s 東東 南南 and the kan).
TEST(GameFigures, KanBeforeDiscardingTheDrawnKindIsMeasuredAgain) {
  LogScript s;
  s.deal(
      {"1111m456p789s112z", "22m88m22p88p22s88s6z", "33m77m33p77p33s77s6z", "44m66m44p66p44s66s6z"},
      "9m");
  s.draw(0, "2z").closed_kan(0, "1m").draw(0, "3z").discard(0, "3z").exhaustive_draw();

  Counters expected = one_round();
  expected.starting_shanten[1] = 1;
  expected.starting_shanten_sum = 1;
  by_turn(expected, {1, 0});
  expected.tenpai_rounds = 1;
  expected.first_tenpai_turn_sum = 1;
  EXPECT_EQ(described(counters_of(s.text(), 0)), described(expected));
}

// Three players: the player sets a north aside and seat 1 wins on it; the player's hand after
// the north (123m 456p 789s 東東 南 西) is one short, and no discard of the player came yet.
TEST(GameFigures, ThreePlayerNorthDealIn) {
  LogScript s(3);
  s.deal({"123m456p789s1124z", "11m99m11p99p11s99s4z", "24m68m24p68p24s68s4z", ""}, "9m");
  s.draw(0, "3z").kita(0).ron(1, 0);

  Counters expected = one_round();
  expected.starting_shanten[1] = 1;
  expected.starting_shanten_sum = 1;
  by_turn(expected, {1});
  expected.deal_ins = 1;
  expected.deal_ins_to_dama = 1;
  EXPECT_EQ(described(counters_of(s.text(), 0, THREE_PLAYERS)), described(expected));
}

// A game adds nothing at all when one of its rounds does not replay, however sound the others.
TEST(GameFigures, InconsistentRoundVoidsTheGame) {
  LogScript s = chasing_riichi_round();
  s.deal({"123m456p789s2s115z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.tag("<D0/>");  // a discard before the draw
  const analysis::GameResult result = analyse(s.text(), 0);
  EXPECT_EQ(result.fault, replay::Fault::hand_size);
  EXPECT_EQ(result.counters, Counters{});
}

// A game the overall statistics would not count is not replayed; its header code says why.
TEST(GameFigures, HeaderDecidesFirst) {
  std::string text = chasing_riichi_round().text();
  text.replace(text.find("dan="), 3, "nad");
  const analysis::GameResult result = analyse(text, 0);
  EXPECT_EQ(result.skipped, gamelog::ErrorCode::E1_4);
  EXPECT_EQ(result.counters, Counters{});
}

// A player whose seat the game does not have (the fourth seat of three) has no hand to follow.
TEST(GameFigures, PlayerOutsideTheGameIsInconsistent) {
  LogScript s(3);
  s.deal({"123m456p789s1124z", "11m99m11p99p11s99s4z", "24m68m24p68p24s68s4z", ""}, "9m");
  EXPECT_NE(analyse(s.text(), 3, THREE_PLAYERS).fault, replay::Fault::none);
}

}  // namespace
