#include "gamelog/records.h"

#include <algorithm>

#include "gamelog/byte_search.h"
#include "gamelog/numbers.h"
#include "gamelog/pattern_search.h"

namespace gamelog {

std::optional<int> seat_from_path(std::string_view path_text) {
  for (int seat = 0; seat < 4; ++seat) {
    if (contains(path_text, RE_WHOAMI[seat])) return seat;
  }
  return std::nullopt;
}

std::optional<int> first_seat_in(std::string_view tag, std::string_view attribute) {
  int lowest = 4;
  for (std::size_t at = tag.find(attribute); at != std::string_view::npos && lowest > 0;
       at = tag.find(attribute, at + 1)) {
    const std::size_t digit = at + attribute.size();
    if (digit + 1 < tag.size() && tag[digit] >= '0' && tag[digit] <= '3' && tag[digit + 1] == '"') {
      lowest = std::min(lowest, tag[digit] - '0');
    }
  }
  if (lowest == 4) return std::nullopt;
  return lowest;
}

std::optional<std::int32_t> find_lobby_type(std::string_view log_text) {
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
  if (find_literal(from_first, RE_LOBBY0) != std::string_view::npos) return 0;
  Groups<1> groups;
  if (!search(RE_LOBBY, from_first, groups)) return std::nullopt;
  return to_int(groups[0]);
}

int room_code(std::int32_t lobby_type, std::int32_t lobby) {
  if (lobby != 0) return 8;
  const bool toku = (lobby_type & TYPE_TOKU) != 0;
  const bool high = (lobby_type & TYPE_HIGH) != 0;
  const int base = toku && high ? 0 : toku ? 2 : high ? 4 : 6;
  return is_nan(lobby_type) ? base : base + 1;
}

}  // namespace gamelog
