// The filters of a run: which games count, before any aggregation sees them.
#pragma once

#include <cstdint>

#include "gamelog/period.h"

namespace gamelog {

// The values are the integers that the settings file keeps and the command
// line takes, and those of the window's radio buttons.
// The lobby rank whose games count; `every` keeps them all.
enum class RoomFilter { every = 0, houou = 1, tokujou = 2, joukyuu = 3, ippan = 4 };
enum class LengthFilter { every = 0, east_south = 1, east = 2 };
// Which games count by their number of players. The player-count filter also
// shapes the reading: the header of a game and the stable rank are read for
// four players under `four` only, for three under the others.
enum class PlayerFilter { both = 0, four = 1, three = 2 };

// The four filters and the recent-games limit of a run, as the window hands them over.
struct Filters {
  RoomFilter room = RoomFilter::every;
  LengthFilter length = LengthFilter::every;
  PlayerFilter players = PlayerFilter::four;
  std::int64_t recent = 0;  // 0: every game; N: the N most recent counted games
  Period period{};          // 期間: with an end set, only files dated inside it are read
};

// Each test on its own, as the walk needs them apart: the player count is
// known from the type alone, the room only once the lobby is read.
bool passes_player_filter(std::int32_t type_bits, PlayerFilter players);
bool passes_room_filter(int room_code, RoomFilter room);  // room_code: see records.h
bool passes_length_filter(std::int32_t type_bits, LengthFilter length);

}  // namespace gamelog
