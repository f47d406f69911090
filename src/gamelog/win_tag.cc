/*
 * Reads the hand value out of a win's tag and converts comma-separated lists. The list check uses
 * the single-piece conversion, so both agree on what a number is.
 */
#include "gamelog/win_tag.h"

#include "gamelog/numbers.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"

namespace gamelog {

HandValue find_hand_value(std::string_view win_tag) {
  Groups<3> groups;
  if (!search(RE_TEN, win_tag, groups)) return {};
  return {to_int(groups[0]), to_int(groups[1]), to_int(groups[2])};
}

std::optional<std::int32_t> to_list_item(std::string_view piece) {
  if (piece.empty() || piece.front() == '-') return std::nullopt;
  return to_int(piece);
}

bool is_valid_list(std::string_view list) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // At the last piece comma is npos; comma - start then reaches past the end, and substr stops
    // at the end of the list.
    if (!to_list_item(list.substr(start, comma - start))) return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

}  // namespace gamelog
