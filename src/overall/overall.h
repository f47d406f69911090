// The overall statistics (通常集計): placements, stable rank, and per-round
// rates of wins, deal-ins, draws, riichi and calls.
#pragma once

#include <cstdint>

#include "gamelog/filters.h"
#include "gamelog/walk.h"
#include "overall/counters.h"
#include "overall/scan.h"

namespace overall {

// The aggregation that the walk feeds.
class Aggregation {
 public:
  explicit Aggregation(gamelog::PlayerFilter players) : players_(players) {}

  GameResult scan(const gamelog::GameInput& game) const { return scan_game(game, players_); }
  void add(GameResult&& game, const gamelog::FileContext& context);
  std::int64_t game_count() const { return counters_.games; }
  const Counters& counters() const { return counters_; }

 private:
  gamelog::PlayerFilter players_;
  Counters counters_;
};

}  // namespace overall
