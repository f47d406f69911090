// One round played out tile by tile: every draw, discard, call, riichi and the round's end.
#pragma once

#include <array>

#include "loggen/loggen.h"

namespace loggen {

class Rng;

struct Rules {
  bool three_player = false;
  bool red_fives = true;    // clear with the NOAKA type bit
  bool open_tanyao = true;  // clear with the NOKUI type bit
};

struct RoundSetup {
  Rules rules;
  int round_number = 0;  // 4 * wind + the dealer's place in the wind
  int dealer = 0;
  int honba = 0;
  int sticks = 0;
  std::array<int, 4> scores{};  // units of 100 points
  // False keeps the dealer from winning, being tenpai or an abortive draw, so the deal moves
  // on: the game's length stays within its bounds.
  bool dealer_may_continue = true;
};

struct RoundResult {
  Round round;                  // the player's turn counts are left for the caller
  std::array<int, 4> scores{};  // after the round
  int sticks = 0;               // riichi deposits left on the table
  bool dealer_continues = false;
  bool drawn = false;  // no win: the honba grows whoever deals next
};

RoundResult play_round(const RoundSetup& setup, Rng& rng);

}  // namespace loggen
