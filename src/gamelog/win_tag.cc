/*
 * Reads a win's ten attribute with one pattern search; without a match all three numbers stay
 * empty.
 */
#include "gamelog/win_tag.h"

#include "gamelog/attributes.h"
#include "gamelog/pattern_search.h"
#include "gamelog/patterns.h"

namespace gamelog {

HandValue find_hand_value(std::string_view win_tag) {
  Groups<3> groups;
  if (!search(RE_TEN, win_tag, groups)) return {};
  return {to_int(groups[0]), to_int(groups[1]), to_int(groups[2])};
}

}  // namespace gamelog
