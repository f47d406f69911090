// The comma-separated lists of a win's yaku and yakuman attributes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gamelog {

// A list piece: ASCII digits within the signed 32-bit range.
std::optional<std::int32_t> to_list_item(std::string_view piece);

// True when every piece of the list converts; an empty piece (from a doubled
// or trailing comma) does not. A list is checked whole before any of it counts.
bool is_valid_list(std::string_view list);

// Calls `visit(number, value)` for every piece, numbered from 1. Only for
// lists that is_valid_list accepted.
template <typename Visitor>
void for_each_list_item(std::string_view list, Visitor&& visit) {
  std::size_t number = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::string_view piece = list.substr(start, comma - start);
    visit(++number, to_list_item(piece).value_or(0));
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

}  // namespace gamelog
