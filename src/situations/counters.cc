/*
 * Merges tallies by adding them field by field, the compound ones through their own operators.
 * Every field is a plain sum, so the order of merging does not matter. A field added to one of
 * these structs needs its line here too, or its counts are silently lost in a merge.
 */
#include "situations/counters.h"

namespace situations {
namespace {

template <typename Value, std::size_t N>
void add(std::array<Value, N>& to, const std::array<Value, N>& from) {
  for (std::size_t i = 0; i < N; ++i) to[i] += from[i];
}

}  // namespace

PlacementTally& PlacementTally::operator+=(const PlacementTally& o) {
  games += o.games;
  placement_sum += o.placement_sum;
  return *this;
}

FacingRounds& FacingRounds::operator+=(const FacingRounds& o) {
  rounds += o.rounds;
  wins += o.wins;
  deal_ins += o.deal_ins;
  return *this;
}

FacingDiscards& FacingDiscards::operator+=(const FacingDiscards& o) {
  discards += o.discards;
  safe_held += o.safe_held;
  safe_chosen += o.safe_chosen;
  return *this;
}

Counters& Counters::operator+=(const Counters& o) {
  games += o.games;
  rounds += o.rounds;
  // std::array has no += of its own, so the table is added row by row.
  for (std::size_t k = 0; k < final_by_entering.size(); ++k) {
    add(final_by_entering[k], o.final_by_entering[k]);
  }
  entered_last += o.entered_last;
  avoided_last += o.avoided_last;
  entered_above_last += o.entered_above_last;
  fell += o.fell;
  add(facing, o.facing);
  add(facing_discards, o.facing_discards);
  add(by_seat, o.by_seat);
  add(by_hour_band, o.by_hour_band);
  add(by_weekday, o.by_weekday);
  dealer_rounds += o.dealer_rounds;
  dealer_rounds_followed += o.dealer_rounds_followed;
  dealer_repeats += o.dealer_repeats;
  return *this;
}

}  // namespace situations
