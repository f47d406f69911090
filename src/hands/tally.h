// The per-game step of the winning-hand statistics: the player's own wins,
// their yaku, yakuman and dora, and their hand-value class.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "gamelog/error_log.h"
#include "gamelog/walk.h"

namespace hands {

struct Counters {
  std::int64_t games = 0;  // games walked; every game counts, whatever its tags
  std::int64_t wins = 0;   // the player's wins, also those whose tag is damaged
  // The player's wins by han, dora included (1 to 3 han; other numbers have no row).
  std::int64_t one_han_wins = 0;    // 1 han
  std::int64_t two_han_wins = 0;    // 2 han
  std::int64_t three_han_wins = 0;  // 3 han
  // The player's wins by limit class, from their han and fu; 13 han and more
  // count in none of these. The yakuman class goes by the ten attribute's
  // limit alone, so that a counted yakuman also counts in its han's class.
  std::int64_t below_mangan_wins = 0;  // 1 and 2 han, 3 han below 60 fu, 4 han below 30 fu
  std::int64_t mangan_wins = 0;        // 4 han 30 fu and up, 3 han 60 fu and up, 5 han (and 0)
  std::int64_t haneman_wins = 0;       // 6 and 7 han
  std::int64_t baiman_wins = 0;        // 8 to 10 han
  std::int64_t sanbaiman_wins = 0;     // 11 and 12 han
  std::int64_t yakuman_wins = 0;       // limit class yakuman, declared or counted
  // Yaku code to the number of the player's wins with that yaku; for the
  // dora codes the number of dora tiles, and under YAKU_COUNTED_YAKUMAN the
  // counted yakuman. An entry exists from its first addition on.
  std::map<std::int32_t, std::int64_t> yaku_counts;
};

// What one game adds, in order of occurrence; the game always counts.
struct GameResult {
  Counters counters;  // games left at 0
  std::vector<gamelog::ErrorCode> errors;
};

GameResult tally_game(const gamelog::GameInput& game);

// Adds a game's counters to a run's.
void add_counters(Counters& total, const Counters& game);

}  // namespace hands
