// The per-game step of the play analysis: the game header as the overall statistics read it,
// then the replay of every round, watched from the player's seat.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/counters.h"
#include "gamelog/error_log.h"
#include "gamelog/walk.h"
#include "replay/replay.h"

namespace analysis {

struct GameResult {
  // The header's code when the overall statistics would not count the game; nothing else of
  // it is then looked at.
  std::optional<gamelog::ErrorCode> skipped;
  // Why the game does not replay (Fault::none when it does); such a game adds nothing.
  replay::Fault fault = replay::Fault::none;
  Counters counters;  // the game's own, its count included, when it replays
};

// `players` is the player-count filter of the run, for the header.
GameResult analyse_game(const gamelog::GameInput& game, std::int64_t players);

}  // namespace analysis
