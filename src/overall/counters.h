// The counters of the overall statistics: what the scan counts game by game
// and round by round, from which the seven tables are worked out.
//
// Words used below: a round runs from one round start (INIT tag) to the next.
// The player's turn in a round is the number of the player's tile draws since
// the round start plus the player's counted calls (chi, pon, open kan); a
// "turn sum" adds up that number at the moment named, so that divided by the
// count beside it, it gives the average turn. Points are the game's points
// (score changes ×100); a "point sum" adds up the points of the hands (the
// second number of ten=) as they are, without sticks or deposits.
#pragma once

#include <array>
#include <cstdint>

#include "gamelog/records.h"

namespace overall {

// Two counters: [DEALER] for rounds in which the player deals, [NON_DEALER]
// for the others.
using DealerPair = std::array<std::int64_t, 2>;
inline constexpr std::size_t DEALER = 0;
inline constexpr std::size_t NON_DEALER = 1;

// A counter for each room code (gamelog/records.h).
using PerRoom = std::array<std::int64_t, gamelog::ROOM_CODES>;

inline std::int64_t all(const DealerPair& pair) {
  return pair[DEALER] + pair[NON_DEALER];
}

struct Counters {
  // Per game. A game whose header cannot be read adds nothing.
  std::int64_t games = 0;                       // games counted
  std::array<std::int64_t, 4> placements{};     // games by the player's place: [0] 1st .. [3] 4th
  std::array<PerRoom, 4> placements_by_room{};  // the same, split by room code
  std::int64_t opponents_rank_sum = 0;          // each game's opponents' rank indexes (dan=), added
  double opponents_rate_sum = 0.0;              // each game's opponents' ratings (rate=), added
  double final_point_sum = 0.0;                 // the player's final points (owari=), added

  // Per round, split by dealer.
  DealerPair rounds{};              // rounds played (round starts)
  DealerPair wins{};                // the player's wins
  DealerPair deal_ins{};            // wins of another player off the player's discard
  DealerPair exhaustive_draws{};    // rounds drawn when the wall ran out
  DealerPair abortive_draws{};      // rounds drawn by an abortive draw
  DealerPair ron_between_others{};  // wins of another player off a third player's discard
  DealerPair others_tsumo{};        // self-drawn wins of another player
  // The player's score changes at wins and exhaustive draws, the positive
  // ones in gains and the negative ones in losses, which also take each
  // riichi deposit as -1000; a deposit that comes back with the player's
  // own win moves from gains back to losses.
  DealerPair gains{};   // positive score changes
  DealerPair losses{};  // negative score changes and deposits

  // Riichi. A declaration counts at the riichi tag's first step; everything
  // else only in rounds where the riichi was accepted (the deposit paid).
  DealerPair riichi_declarations{};          // rounds in which the player declared riichi
  DealerPair riichi_declaration_turn_sum{};  // the turn of each declaration
  DealerPair riichi_gains{};                 // as gains, in rounds after an accepted riichi
  DealerPair riichi_losses{};                // as losses, the deposit included
  DealerPair riichi_wins{};                  // the player's wins after an accepted riichi
  DealerPair riichi_win_point_sum{};         // the points of those wins
  DealerPair riichi_mangan_wins{};           // those worth a mangan or more
  DealerPair riichi_win_turn_sum{};          // the turn of each
  DealerPair riichi_tsumo_wins{};            // those self-drawn
  DealerPair riichi_ron_wins{};              // those off a discard
  DealerPair riichi_ippatsu_tsumo_wins{};    // with ippatsu and self-drawn (menzen tsumo)
  DealerPair riichi_ippatsu_ron_wins{};      // with ippatsu, off a discard
  DealerPair riichi_ura_dora_tiles{};        // ura dora in the player's wins (counted in any win)
  DealerPair riichi_deal_ins{};              // the player's deal-ins after an accepted riichi
  DealerPair riichi_draws{};                 // drawn rounds after an accepted riichi: every
                                             // abortive draw, and exhaustive ones in tenpai

  // The player's wins.
  DealerPair win_point_sum{};   // the points of each
  DealerPair mangan_wins{};     // those worth a mangan or more: 7700 points, 11600 as dealer
  DealerPair win_turn_sum{};    // the turn of each
  DealerPair one_suit_wins{};   // those whose yaku list has honitsu or chinitsu
  DealerPair pinfu_wins{};      // those whose yaku list has pinfu
  DealerPair win_dora_tiles{};  // dora, ura dora and red fives, added

  // The player's deal-ins.
  DealerPair deal_in_point_sum{};  // the points of each
  DealerPair deal_ins_7700_up{};   // those worth 7700 points or more, dealer or not
  DealerPair deal_in_turn_sum{};   // the turn of each

  // Exhaustive draws.
  DealerPair tenpai_draws{};  // those with the player's hand shown (tenpai)
  DealerPair draw_gains{};    // the player's positive score changes at them
  DealerPair draw_losses{};   // and the negative ones

  // Calls: chi, pon and kans of another player's discard; added kans, kans
  // of one's own tiles and kita do not count.
  DealerPair called_rounds{};        // rounds in which the player called
  DealerPair first_call_turn_sum{};  // the turn of each round's first call
  DealerPair call_gains{};           // as gains, from the round's first call on
  DealerPair call_losses{};          // as losses, from the round's first call on
  DealerPair call_wins{};            // the player's wins after a call
  DealerPair call_win_point_sum{};   // the points of those wins
  DealerPair call_mangan_wins{};     // those worth a mangan or more
  DealerPair call_win_turn_sum{};    // the turn of each
  DealerPair call_deal_ins{};        // the player's deal-ins after a call

  // Adds another set of counters, a game's, to these. The fractional sums
  // take the other's value in one addition, so adding games one by one gives
  // the same sums as counting them here directly.
  Counters& operator+=(const Counters& other);
};

}  // namespace overall
