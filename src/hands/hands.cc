/*
 * Reports a scanned game's errors, then merges its counters and counts the game, errors or not.
 */
#include "hands/hands.h"

namespace hands {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  for (const gamelog::ErrorCode code : game.errors) context.error(code);
  add_counters(counters_, game.counters);
  ++counters_.games;
}

}  // namespace hands
