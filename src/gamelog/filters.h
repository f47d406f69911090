// The filters of a run: which games count, before any aggregation sees them.
#pragma once

#include <cstdint>

#include "gamelog/period.h"

namespace gamelog {

// The four filters and the recent-games limit of a run, as the window hands them over.
struct Filters {
  std::int64_t room = 0;     // 0 or less: every room; 1 鳳凰, 2 特上, 3 上級, other: 一般
  std::int64_t length = 0;   // 1 東南 only, 2 東風 only, other: both
  std::int64_t players = 1;  // 1 four-player only, 2 three-player only, other: both
  std::int64_t recent = 0;   // 0: every game; N: the N most recent counted games
  Period period{};           // 期間: with an end set, only files dated inside it are read
};

// Each test on its own, as the walk needs them apart: the player count is
// known from the type alone, the room only once the lobby is read.
bool passes_player_filter(std::int32_t type_bits, std::int64_t players);
bool passes_room_filter(int room_code, std::int64_t room);  // room_code: see records.h
bool passes_length_filter(std::int32_t type_bits, std::int64_t length);

}  // namespace gamelog
