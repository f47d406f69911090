// The play analysis (詳細分析): every round of the player's games replayed tile by tile, and
// from it the starting hands, tenpai, riichi waits, deal-ins and calls.
#pragma once

#include <cstdint>

#include "analysis/counters.h"
#include "analysis/game.h"
#include "gamelog/walk.h"
#include "report/model.h"

namespace analysis {

// The aggregation that the walk feeds. It counts games for the recent-games limit exactly as
// the overall statistics do, the games that do not replay included, and writes their E1 lines
// but none of their E2 lines.
class Aggregation {
 public:
  explicit Aggregation(std::int64_t players) : players_(players) {}

  GameResult scan(const gamelog::GameInput& game) const { return analyse_game(game, players_); }
  void add(GameResult&& game, const gamelog::FileContext& context);
  std::int64_t game_count() const { return counted_games_; }
  const Counters& counters() const { return counters_; }

 private:
  std::int64_t players_;
  std::int64_t counted_games_ = 0;
  Counters counters_;
};

// The report: its tables and its figures one by one.
report::Report build_report(const Counters& counters);

}  // namespace analysis
