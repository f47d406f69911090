// The situations report (局面分析): where placements are won and lost. Every round of the
// player's games replayed as the play analysis replays it, and from it the last round and the
// position the player entered it in, the rounds facing another player's riichi, the placements
// by seat, hour and weekday, and the dealer rounds.
#pragma once

#include <cstdint>

#include "gamelog/walk.h"
#include "report/model.h"
#include "situations/counters.h"
#include "situations/game.h"

namespace situations {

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

}  // namespace situations
