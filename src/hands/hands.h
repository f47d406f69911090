// The winning-hand statistics (和了役集計): how often each yaku, yakuman and
// kind of dora came in the player's wins, and the wins by han and limit class.
#pragma once

#include <cstdint>

#include "gamelog/walk.h"
#include "hands/tally.h"

namespace hands {

// The aggregation that the walk feeds.
class Aggregation {
 public:
  GameResult scan(const gamelog::GameInput& game) const { return tally_game(game); }
  void add(GameResult&& game, const gamelog::FileContext& context);
  std::int64_t game_count() const { return counters_.games; }
  const Counters& counters() const { return counters_; }

 private:
  Counters counters_;
};

}  // namespace hands
