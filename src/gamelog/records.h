// Values that the walk and both aggregations take from a game-log file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "gamelog/patterns.h"

namespace gamelog {

// The player's seat from the path text: the first of "tw=0" to "tw=3" that occurs.
std::optional<int> seat_from_path(std::string_view path_text);

// The seat of the first of `attribute` + "0\"" to `attribute` + "3\"" that the
// tag contains, tested in that order (RE_WHO, RE_FROMWHO): the lowest seat of
// all the places where the attribute stands with a seat and its closing quote.
std::optional<int> first_seat_in(std::string_view tag, std::string_view attribute);

// The type bits (`lobby_type`).
std::optional<std::int32_t> find_lobby_type(std::string_view log_text);

// The lobby: 0 when lobby="0" occurs anywhere, else the first lobby attribute.
std::optional<std::int32_t> find_lobby(std::string_view log_text);

// The room code (`lobby_code`), 0 to 8.
int room_code(std::int32_t lobby_type, std::int32_t lobby);

inline bool is_sanma(std::int32_t lobby_type) {
  return (lobby_type & TYPE_SANMA) != 0;
}
inline bool is_nan(std::int32_t lobby_type) {
  return (lobby_type & TYPE_NAN) != 0;
}

}  // namespace gamelog
