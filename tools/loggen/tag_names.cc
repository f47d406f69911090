/*
 * Maps an event to its tag name. Draws and discards pick theirs by seat from a table of four, so
 * their seat must be 0 to 3.
 */
#include "loggen/tag_names.h"

namespace loggen {

std::string_view tag_name(const Event& event) {
  switch (event.kind) {
    case EventKind::draw:
      return DRAW_TAGS[event.seat];
    case EventKind::discard:
      return DISCARD_TAGS[event.seat];
    case EventKind::call:
      return "N";
    case EventKind::dora:
      return "DORA";
    case EventKind::riichi_declared:
    case EventKind::riichi_accepted:
      return "REACH";
    case EventKind::disconnect:
      return "BYE";
    case EventKind::reconnect:
      return "UN";
  }
  return "";
}

}  // namespace loggen
