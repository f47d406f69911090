// The game header that decides whether the overall statistics count a game: every seat's rank
// (dan=), rating (rate=) and final points (owari=). Every statistics that counts games as the
// overall statistics do reads it through here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gamelog/error_log.h"
#include "gamelog/filters.h"
#include "gamelog/walk.h"

namespace overall {

struct GameHeader {
  // Per seat; with the four-player filter all four seats are read, with any other filter
  // seats 0 to 2 and the player's own, the others staying 0.
  std::array<std::int64_t, 4> ranks{};  // rank indexes
  std::array<double, 4> rates{};
  std::array<double, 4> points{};  // the second number of each seat's pair in owari=
};

// The header, or in `skipped` the code of the first of dan=, rate= and owari= that is missing
// or does not read, in that order: the game is then not counted.
struct HeaderReading {
  GameHeader header;
  std::optional<gamelog::ErrorCode> skipped;
};

// The seats whose values the header reads: all four with the four-player filter, else seats 0
// to 2.
int header_seats(gamelog::PlayerFilter players);

// The player's place, 1 to 4, as the overall statistics count it: one more than the seats that
// the header reads (header_seats) with more final points than the player; a tie does not come
// before.
int placement(const GameHeader& header, int player_seat, gamelog::PlayerFilter players);

// `players` is the player-count filter of the run.
HeaderReading read_header(const gamelog::GameInput& game, gamelog::PlayerFilter players);

}  // namespace overall
