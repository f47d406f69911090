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
  std::int64_t sum_game_cnt = 0;
  std::int64_t sum_agari_cnt = 0;
  std::int64_t sum_agari_1han = 0;
  std::int64_t sum_agari_2han = 0;
  std::int64_t sum_agari_3han = 0;
  std::int64_t sum_agari_rank0 = 0;  // below mangan
  std::int64_t sum_agari_rank1 = 0;  // mangan
  std::int64_t sum_agari_rank2 = 0;  // haneman
  std::int64_t sum_agari_rank3 = 0;  // baiman
  std::int64_t sum_agari_rank4 = 0;  // sanbaiman
  std::int64_t sum_agari_rank5 = 0;  // yakuman
  // Yaku code to count; for the dora codes 52 to 54 the number of dora tiles,
  // and 99 for counted yakuman. An entry exists from its first addition on.
  std::map<std::int32_t, std::int64_t> sum_agari_yaku;
};

// What one game adds, in order of occurrence; the game always counts.
struct GameResult {
  Counters counters;  // sum_game_cnt left at 0
  std::vector<gamelog::ErrorCode> errors;
};

GameResult tally_game(const gamelog::GameInput& game);

// Adds a game's counters to a run's.
void add_counters(Counters& total, const Counters& game);

}  // namespace hands
