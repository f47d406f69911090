// The per-game step of the overall statistics: the game header and the scan
// of its tags, round by round, from the point of view of the player's seat.
#pragma once

#include <cstdint>
#include <vector>

#include "gamelog/error_log.h"
#include "gamelog/filters.h"
#include "gamelog/walk.h"
#include "overall/counters.h"

namespace overall {

// What one game adds: its counters, and the error lines it writes, in order.
struct GameResult {
  Counters counters;
  std::vector<gamelog::ErrorCode> errors;
  bool counted = false;  // false when the header skipped the game
  // What the history's record of a counted game needs beyond the counters.
  int placement = 0;                   // 1 to 4, the place counted in the counters
  std::int64_t player_rank_index = 0;  // the player's own rank index (dan=)
  double player_rate = 0.0;            // the player's own rating (rate=)
};

// Reads one game. `players` is the player-count filter of the run, which
// decides over which seats the opponents' sums and the placement run.
GameResult scan_game(const gamelog::GameInput& game, gamelog::PlayerFilter players);

}  // namespace overall
