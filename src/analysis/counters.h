// The tallies of the play analysis, from the player's side: every figure is a count, or a
// count or sum over a number of rounds, riichi, deal-ins or calls, worked out at the end.
//
// Words used below: a hand "after a discard" is the player's concealed tiles right after that
// discard (13 - 3c tiles with c calls); its turn is the number of the player's discards in the
// round so far, that one included; the starting hand is turn 0.
#pragma once

#include <array>
#include <cstdint>

namespace analysis {

inline constexpr int MAX_STARTING_SHANTEN = 6;  // seven pairs are never further off
inline constexpr int LAST_CHART_TURN = 18;      // the by-turn figures run from turn 0 to this

struct Counters {
  std::int64_t games = 0;   // games whose every round replayed
  std::int64_t rounds = 0;  // round starts in those games

  // The starting hand.
  std::array<std::int64_t, MAX_STARTING_SHANTEN + 1> starting_shanten{};  // rounds by its shanten
  std::int64_t starting_shanten_sum = 0;

  // Tenpai: rounds in which the hand was tenpai after some discard, or from the start.
  std::int64_t tenpai_rounds = 0;
  std::int64_t first_tenpai_turn_sum = 0;  // the turn of each such round's first tenpai hand

  // Riichi, measured on the hand after the declaration tile.
  std::int64_t riichi = 0;
  std::int64_t first_riichi = 0;       // no other player had an accepted riichi
  std::int64_t chasing_riichi = 0;     // another player had
  std::int64_t good_shape_riichi = 0;  // waits on two kinds or more, a pure shanpon excepted
  std::int64_t wait_tiles_sum = 0;     // tiles of the waits that the player could not see
  std::int64_t good_shape_wins = 0;    // riichi of each kind whose round the player won
  std::int64_t bad_shape_wins = 0;
  std::int64_t first_riichi_wins = 0;
  std::int64_t chasing_riichi_wins = 0;
  std::int64_t riichi_turn_sum = 0;

  // Deal-ins: each win of another player on the player's tile (a double ron is two).
  std::int64_t deal_ins = 0;
  std::int64_t tenpai_deal_ins = 0;       // the hand after that tile left it was tenpai
  std::int64_t deal_ins_to_riichi = 0;    // the winner had an accepted riichi
  std::int64_t deal_ins_to_called = 0;    // else had a chi, pon or open kan
  std::int64_t deal_ins_to_dama = 0;      // else
  std::int64_t declaration_deal_ins = 0;  // the tile was the player's riichi declaration tile
  std::int64_t deal_in_turn_sum = 0;

  // Calls: the player's chi, pon and open kans.
  std::int64_t calls = 0;
  std::int64_t calls_with_discard = 0;        // calls that a discard followed
  std::int64_t call_shanten_sum = 0;          // the hand after that discard
  std::int64_t call_rounds = 0;               // rounds with a call
  std::int64_t tenpai_after_call_rounds = 0;  // of those, tenpai after some discard from the
                                              // one after the round's first call on

  // By turn: the hands after the discard of each turn (the starting hands for turn 0).
  std::array<std::int64_t, LAST_CHART_TURN + 1> turn_shanten_sum{};
  std::array<std::int64_t, LAST_CHART_TURN + 1> turn_hands{};

  Counters& operator+=(const Counters& other);
  friend bool operator==(const Counters&, const Counters&) = default;
};

}  // namespace analysis
