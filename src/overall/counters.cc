/*
 * Adds one set of counters to another, field by field. Most fields are reached through two lists
 * of member pointers, one for single counters and one for dealer pairs, which operator+= walks;
 * the placement arrays and the two fractional sums are added by name. The size check after the
 * lists ties them to the struct, so a new counter needs its place here as well as its declaration.
 */
#include "overall/counters.h"

namespace overall {
namespace {

using Scalar = std::int64_t Counters::*;
using Pair = DealerPair Counters::*;

// Member pointers name a field without an object, so one loop can apply the same field to both
// sides of the addition.
constexpr Scalar SCALARS[] = {&Counters::games, &Counters::opponents_rank_sum};
// Name each pair once: a pair named twice would be added twice.
constexpr Pair PAIRS[] = {
    &Counters::rounds,
    &Counters::wins,
    &Counters::deal_ins,
    &Counters::exhaustive_draws,
    &Counters::abortive_draws,
    &Counters::ron_between_others,
    &Counters::others_tsumo,
    &Counters::gains,
    &Counters::losses,
    &Counters::riichi_declarations,
    &Counters::riichi_declaration_turn_sum,
    &Counters::riichi_gains,
    &Counters::riichi_losses,
    &Counters::riichi_wins,
    &Counters::riichi_win_point_sum,
    &Counters::riichi_mangan_wins,
    &Counters::riichi_win_turn_sum,
    &Counters::riichi_tsumo_wins,
    &Counters::riichi_ron_wins,
    &Counters::riichi_ippatsu_tsumo_wins,
    &Counters::riichi_ippatsu_ron_wins,
    &Counters::riichi_ura_dora_tiles,
    &Counters::riichi_deal_ins,
    &Counters::riichi_draws,
    &Counters::win_point_sum,
    &Counters::mangan_wins,
    &Counters::win_turn_sum,
    &Counters::one_suit_wins,
    &Counters::pinfu_wins,
    &Counters::win_dora_tiles,
    &Counters::deal_in_point_sum,
    &Counters::deal_ins_7700_up,
    &Counters::deal_in_turn_sum,
    &Counters::tenpai_draws,
    &Counters::draw_gains,
    &Counters::draw_losses,
    &Counters::called_rounds,
    &Counters::first_call_turn_sum,
    &Counters::call_gains,
    &Counters::call_losses,
    &Counters::call_wins,
    &Counters::call_win_point_sum,
    &Counters::call_mangan_wins,
    &Counters::call_win_turn_sum,
    &Counters::call_deal_ins,
};

// Every counter is added exactly once: a counter added to the struct without
// a place in the lists above or in operator+= changes its size and stops the
// build here.
static_assert(sizeof(Counters) == sizeof(std::int64_t) * std::size(SCALARS) +
                                      sizeof(Counters::placements) +
                                      sizeof(Counters::placements_by_room) +
                                      sizeof(DealerPair) * std::size(PAIRS) + 2 * sizeof(double));

}  // namespace

Counters& Counters::operator+=(const Counters& other) {
  // This includes `games`. Aggregation::add counts the game itself after this addition, so the
  // counters of a single game must come with `games` at 0.
  for (const Scalar scalar : SCALARS) this->*scalar += other.*scalar;
  for (std::size_t place = 0; place < placements.size(); ++place) {
    placements[place] += other.placements[place];
    for (std::size_t room = 0; room < placements_by_room[place].size(); ++room) {
      placements_by_room[place][room] += other.placements_by_room[place][room];
    }
  }
  for (const Pair pair : PAIRS) {
    (this->*pair)[DEALER] += (other.*pair)[DEALER];
    (this->*pair)[NON_DEALER] += (other.*pair)[NON_DEALER];
  }
  // Floating-point addition rounds, so the order in which games are added can change the last
  // digits of these two sums.
  opponents_rate_sum += other.opponents_rate_sum;
  final_point_sum += other.final_point_sum;
  return *this;
}

}  // namespace overall
