// Values that the walk and every method take from a game-log file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "gamelog/patterns.h"

namespace gamelog {

// The player's seat from the path text: the first of "tw=0" to "tw=3" that occurs.
std::optional<int> seat_from_path(std::string_view path_text);

// The seat of the first of `attribute` + "0\"" to `attribute` + "3\"" that the
// tag contains, tested in that order (WHO_SEAT_TEXTS, FROM_WHO_SEAT_TEXTS):
// the lowest seat of all the places where the attribute stands with a seat
// and its closing quote.
std::optional<int> first_seat_in(std::string_view tag, std::string_view attribute);

// The game's type bits: the first type attribute of the log text.
std::optional<std::int32_t> find_type_bits(std::string_view log_text);

// The lobby: 0 when lobby="0" occurs anywhere, else the first lobby attribute.
std::optional<std::int32_t> find_lobby(std::string_view log_text);

// The room code sorts a game by room and length for the rank: 0 and 1 are
// 鳳凰, 2 and 3 特上, 4 and 5 上級, 6 and 7 一般, the even code of each pair
// for 東南 games and the odd one for 東風 games; every private lobby is
// OTHER_LOBBY_ROOM.
inline constexpr int ROOM_CODES = 9;
inline constexpr int OTHER_LOBBY_ROOM = 8;
int room_code(std::int32_t type_bits, std::int32_t lobby);

inline bool is_east_only_room(int room_code) {
  return room_code % 2 == 1;
}

inline bool is_three_player(std::int32_t type_bits) {
  return (type_bits & TYPE_THREE_PLAYER) != 0;
}
inline bool is_east_south(std::int32_t type_bits) {
  return (type_bits & TYPE_EAST_SOUTH) != 0;
}

}  // namespace gamelog
