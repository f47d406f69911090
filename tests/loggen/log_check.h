// Replays every round of a log from its text alone, all hands at once, and counts what does
// not add up as real play: tiles that come from nowhere, calls on the wrong discard, wins on
// hands that are not complete, riichi and shown hands that are not ready. A test of the
// generator, kept small: the product's own replay is elsewhere.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace loggen_test {

// Faults by name; a clean log has none. The names:
//   "tile twice"        a tile dealt, drawn or shown as dora twice in a round
//   "bad deal"          a starting hand that is not 13 different tiles
//   "not in hand"       a discard or a call takes a tile the hand does not hold
//   "hand size"         a draw or discard while the hand does not hold 13-3c or 14-3c tiles
//   "not latest"        a call takes something other than the latest discard
//   "wrong discarder"   a call code whose low bits name another seat than the discarder
//   "after end"         play after the round's end (a further ron on the same tile excepted)
//   "win hai"           a win's hai is not the concealed tiles and the winning tile
//   "win incomplete"    a win on a hand that is not complete, or machi not among its waits
//   "win melds"         a win's m does not list the winner's calls
//   "riichi not ready"  riichi on an open hand or one not ready after the declaration tile
//   "shown not ready"   a hand shown at a draw that is not ready, or not the concealed tiles
//   "ready not shown"   a ready hand not shown at an exhaustive draw
//   "unreadable"        a value the replay needs is missing or names no tile
using Faults = std::map<std::string, int>;

// What the replay saw, for the rates of play.
struct Tally {
  int rounds = 0;
  int seat_rounds = 0;  // rounds times players
  int won_rounds = 0;
  int wins = 0;
  int tsumo = 0;
  int exhaustive_draws = 0;  // nagashi included
  int abortive_draws = 0;
  int riichi = 0;
  int ready_at_draw = 0;      // seats ready at exhaustive draws
  int calls = 0;              // chi, pon and open kans
  int ready_seat_rounds = 0;  // a seat's hand was ready after some discard of its own, or dealt
  // The mean shanten number of the hands after each seat's n-th discard is
  // shanten_sum[n] / hands[n]; n = 0 is the starting hand.
  std::array<long, 19> shanten_sum{};
  std::array<long, 19> hands{};
};

Faults check_log(std::string_view text, Tally* tally = nullptr);

int fault_total(const Faults& faults);

}  // namespace loggen_test
