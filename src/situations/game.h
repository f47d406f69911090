// The per-game step of the situations report: the game header as the overall statistics read
// it, then the replay of every round, watched from the player's seat, with each round's dealer
// and scores.
#pragma once

#include <cstdint>

#include "gamelog/filters.h"
#include "gamelog/walk.h"
#include "replay/aggregation.h"
#include "situations/counters.h"

namespace situations {

// What a game adds (replay/aggregation.h). A round whose dealer or scores cannot be read, or do
// not fit the game's seats, makes its fault Fault::unreadable.
using GameResult = replay::ReplayedGame<Counters>;

// `players` is the player-count filter of the run, for the header and the placement.
GameResult analyse_game(const gamelog::GameInput& game, gamelog::PlayerFilter players);

// The group of a hand of `shanten`.
ShantenGroup shanten_group(int shanten);

}  // namespace situations
