#include "gamelog/filters.h"

#include "gamelog/records.h"

namespace gamelog {

bool passes_player_filter(std::int32_t type_bits, std::int64_t players) {
  if (is_three_player(type_bits)) return players != 1;
  return players != 2;
}

bool passes_room_filter(int room_code, std::int64_t room) {
  if (room <= 0) return true;
  switch (room) {
    case 1:
      return room_code == 0 || room_code == 1;
    case 2:
      return room_code == 2 || room_code == 3;
    case 3:
      return room_code == 4 || room_code == 5;
    default:
      return room_code == 6 || room_code == 7;
  }
}

bool passes_length_filter(std::int32_t type_bits, std::int64_t length) {
  if (length == 1) return is_east_south(type_bits);
  if (length == 2) return !is_east_south(type_bits);
  return true;
}

}  // namespace gamelog
