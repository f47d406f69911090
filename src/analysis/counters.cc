/*
 * Adds one set of tallies to another, field by field: the scalars through a table of member
 * pointers, the three arrays element by element.
 */
#include "analysis/counters.h"

namespace analysis {
namespace {

using Scalar = std::int64_t Counters::*;

// A scalar tally left out of this list would still compile but keep its old value in a sum, so a
// new std::int64_t field of Counters needs an entry here.
constexpr Scalar SCALARS[] = {
    &Counters::games,
    &Counters::rounds,
    &Counters::starting_shanten_sum,
    &Counters::tenpai_rounds,
    &Counters::first_tenpai_turn_sum,
    &Counters::riichi,
    &Counters::first_riichi,
    &Counters::chasing_riichi,
    &Counters::good_shape_riichi,
    &Counters::wait_tiles_sum,
    &Counters::good_shape_wins,
    &Counters::bad_shape_wins,
    &Counters::first_riichi_wins,
    &Counters::chasing_riichi_wins,
    &Counters::riichi_turn_sum,
    &Counters::deal_ins,
    &Counters::tenpai_deal_ins,
    &Counters::deal_ins_to_riichi,
    &Counters::deal_ins_to_called,
    &Counters::deal_ins_to_dama,
    &Counters::declaration_deal_ins,
    &Counters::deal_in_turn_sum,
    &Counters::calls,
    &Counters::calls_with_discard,
    &Counters::call_shanten_sum,
    &Counters::call_rounds,
    &Counters::tenpai_after_call_rounds,
};

// N is deduced from both arguments, so arrays of different lengths do not compile.
template <std::size_t N>
void add(std::array<std::int64_t, N>& to, const std::array<std::int64_t, N>& from) {
  for (std::size_t i = 0; i < N; ++i) to[i] += from[i];
}

}  // namespace

Counters& Counters::operator+=(const Counters& other) {
  for (const Scalar scalar : SCALARS) this->*scalar += other.*scalar;
  add(starting_shanten, other.starting_shanten);
  add(turn_shanten_sum, other.turn_shanten_sum);
  add(turn_hands, other.turn_hands);
  return *this;
}

}  // namespace analysis
