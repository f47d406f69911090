/*
 * Decides from type bits or a room code whether a game counts; the tests share no state.
 */
#include "gamelog/filters.h"

#include "gamelog/records.h"

namespace gamelog {

bool passes_player_filter(std::int32_t type_bits, PlayerFilter players) {
  if (is_three_player(type_bits)) return players != PlayerFilter::four;
  return players != PlayerFilter::three;
}

bool passes_room_filter(int room_code, RoomFilter room) {
  // Each rank covers two adjacent codes: 5 passes `joukyuu` and fails `ippan`. A code outside 0 to
  // 7 fails all four ranks.
  switch (room) {
    case RoomFilter::every:
      return true;
    case RoomFilter::houou:
      return room_code == 0 || room_code == 1;
    case RoomFilter::tokujou:
      return room_code == 2 || room_code == 3;
    case RoomFilter::joukyuu:
      return room_code == 4 || room_code == 5;
    case RoomFilter::ippan:
      return room_code == 6 || room_code == 7;
  }
  // Reached only by a value outside the enumerators, which then filters nothing, like `every`.
  return true;
}

bool passes_length_filter(std::int32_t type_bits, LengthFilter length) {
  switch (length) {
    case LengthFilter::every:
      return true;
    case LengthFilter::east_south:
      return is_east_south(type_bits);
    case LengthFilter::east:
      return !is_east_south(type_bits);
  }
  return true;
}

}  // namespace gamelog
