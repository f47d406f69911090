// The per-game step of the situations report: the game header as the overall statistics read
// it, then the replay of every round, watched from the player's seat, with each round's dealer
// and scores.
#pragma once

#include <cstdint>
#include <optional>

#include "gamelog/error_log.h"
#include "gamelog/walk.h"
#include "replay/replay.h"
#include "situations/counters.h"

namespace situations {

struct GameResult {
  // The header's code when the overall statistics would not count the game; nothing else of
  // it is then looked at.
  std::optional<gamelog::ErrorCode> skipped;
  // Why the game does not replay (Fault::none when it does); a round whose dealer or scores
  // cannot be read, or do not fit the game's seats, is unreadable. Such a game adds nothing.
  replay::Fault fault = replay::Fault::none;
  Counters counters;  // the game's own, its count included, when it replays
};

// `players` is the player-count filter of the run, for the header and the placement.
GameResult analyse_game(const gamelog::GameInput& game, std::int64_t players);

// The group of a hand of `shanten`.
ShantenGroup shanten_group(int shanten);

}  // namespace situations
