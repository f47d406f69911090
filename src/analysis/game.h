// The per-game step of the play analysis: the game header as the overall statistics read it,
// then the replay of every round, watched from the player's seat.
#pragma once

#include <cstdint>

#include "analysis/counters.h"
#include "gamelog/filters.h"
#include "gamelog/walk.h"
#include "replay/aggregation.h"

namespace analysis {

using GameResult = replay::ReplayedGame<Counters>;

// `players` is the player-count filter of the run, for the header.
GameResult analyse_game(const gamelog::GameInput& game, gamelog::PlayerFilter players);

}  // namespace analysis
