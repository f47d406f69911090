// The history's walk: the games that the overall statistics count, each as
// a record, read by the overall statistics' own scan of the game.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gamelog/filters.h"
#include "gamelog/walk.h"
#include "history/placements.h"
#include "history/record.h"
#include "overall/scan.h"

namespace history {

// The games of a run in history order, and the form of the stable rank that
// its filters ask for: all that the figures and the window need.
struct GameList {
  RankForm form = RankForm::four_player;
  std::vector<GameRecord> games;
};

// What the scan of one game gives: the overall statistics' result, with the
// room and player count that the walk found.
struct ScannedGame {
  overall::GameResult result;
  int room_code = 0;
  int players = 4;
};

// The aggregation that the walk feeds: it writes the overall statistics'
// error lines and keeps a record of every game that they count.
class Aggregation {
 public:
  explicit Aggregation(gamelog::PlayerFilter players) : players_(players) {}

  ScannedGame scan(const gamelog::GameInput& game) const;
  void add(ScannedGame&& game, const gamelog::FileContext& context);
  std::int64_t game_count() const { return static_cast<std::int64_t>(games_.size()); }
  // The games kept, in history order, with the stable rank's form of the run.
  GameList game_list() &&;

 private:
  gamelog::PlayerFilter players_;
  std::vector<GameRecord> games_;
};

// The record of a game that the overall statistics counted.
GameRecord make_record(const ScannedGame& game, std::string_view path_text);

}  // namespace history
