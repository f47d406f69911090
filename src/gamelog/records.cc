/*
 * Takes a game's seat, type bits and lobby from its path, a tag or its log text, and folds the
 * last two into a room code. Nothing is kept between calls. A value that is not found comes back
 * as nullopt, which the walk turns into the file's fate.
 */
#include "gamelog/records.h"

#include <algorithm>

#include "gamelog/attributes.h"
#include "gamelog/byte_search.h"
#include "gamelog/pattern_search.h"

namespace gamelog {

std::optional<int> seat_from_path(std::string_view path_text) {
  for (int seat = 0; seat < 4; ++seat) {
    // Seat order decides, not place in the path: "tw=2" standing before "tw=1" still gives 1.
    if (contains(path_text, SEAT_IN_PATH[seat])) return seat;
  }
  return std::nullopt;
}

std::optional<int> first_seat_in(std::string_view tag, std::string_view attribute) {
  // One past the highest seat, so 4 left at the end means none was found; 0 ends the loop early,
  // as nothing is lower.
  int lowest = 4;
  for (std::size_t at = tag.find(attribute); at != std::string_view::npos && lowest > 0;
       at = tag.find(attribute, at + 1)) {
    const std::size_t digit = at + attribute.size();
    // The bound on digit + 1 covers both reads, so a tag ending right after the attribute is
    // passed over.
    if (digit + 1 < tag.size() && tag[digit] >= '0' && tag[digit] <= '3' && tag[digit + 1] == '"') {
      lowest = std::min(lowest, tag[digit] - '0');
    }
  }
  if (lowest == 4) return std::nullopt;
  return lowest;
}

std::optional<std::int32_t> find_type_bits(std::string_view log_text) {
  Groups<1> groups;
  if (!search(RE_TYPE, log_text, groups)) return std::nullopt;
  return to_int(groups[0]);
}

std::optional<std::int32_t> find_lobby(std::string_view log_text) {
  // Both searches need the attribute's name; most logs never hold it, and
  // one search for it then answers both.
  const std::size_t first = find_literal(log_text, R"(lobby=")");
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view from_first = log_text.substr(first);
  if (find_literal(from_first, LOBBY_ZERO) != std::string_view::npos) return 0;
  Groups<1> groups;
  if (!search(RE_LOBBY, from_first, groups)) return std::nullopt;
  return to_int(groups[0]);
}

int room_code(std::int32_t type_bits, std::int32_t lobby) {
  if (lobby != 0) return OTHER_LOBBY_ROOM;
  const bool tokujou = (type_bits & TYPE_TOKUJOU) != 0;
  const bool joukyuu = (type_bits & TYPE_JOUKYUU) != 0;
  // Both bits together are a room of their own, so they are tested first. With joukyuu alone this
  // is 4, and 5 without the east-south bit.
  const int east_south_code = tokujou && joukyuu ? 0 : tokujou ? 2 : joukyuu ? 4 : 6;
  return is_east_south(type_bits) ? east_south_code : east_south_code + 1;
}

}  // namespace gamelog
