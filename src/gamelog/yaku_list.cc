/*
 * Converts and checks comma-separated lists of numbers; a list passes only if each of its pieces
 * converts.
 */
#include "gamelog/yaku_list.h"

#include "gamelog/numbers.h"

namespace gamelog {

std::optional<std::int32_t> to_list_item(std::string_view piece) {
  if (piece.empty() || piece.front() == '-') return std::nullopt;
  return to_int(piece);
}

bool is_valid_list(std::string_view list) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // An empty list is one empty piece, so it fails here.
    if (!to_list_item(list.substr(start, comma - start))) return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

}  // namespace gamelog
