/*
 * Passes on a game's errors even when it is not counted; only counted games reach the totals.
 */
#include "overall/overall.h"

namespace overall {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  for (const gamelog::ErrorCode code : game.errors) context.error(code);
  if (!game.counted) return;
  counters_ += game.counters;
  ++counters_.games;
}

}  // namespace overall
