// The winning-hand statistics (和了役集計): how often each yaku, yakuman and
// kind of dora came in the player's wins, and the wins by han and limit class.
#pragma once

#include <cstdint>
#include <string_view>

#include "gamelog/walk.h"
#include "hands/tally.h"
#include "report/model.h"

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

// Runs the winning-hand statistics over `folder`, exactly as typed, with the
// filters and the recent-games limit, and returns the report.
report::Report run(std::string_view folder, const gamelog::Filters& filters,
                   const gamelog::RunContext& context);

}  // namespace hands
