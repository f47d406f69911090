/*
 * Replays a round's events in order with one running turn counter and stores its value at the
 * moments of interest.
 */
#include "loggen/player_view.h"

#include "loggen/tag_names.h"

namespace loggen {
namespace {

bool counts_as_turn(MeldKind kind) {
  return kind == MeldKind::chi || kind == MeldKind::pon || kind == MeldKind::open_kan;
}

}  // namespace

void fill_player_view(Round& round, int whoami) {
  const char own_draw = DRAW_TAGS[static_cast<std::size_t>(whoami)].front();
  int jun = 0;
  for (const Event& event : round.events) {
    // Any tag whose name opens with the seat's draw letter, a returning player's UN included.
    if (tag_name(event).front() == own_draw) ++jun;
    const bool own = event.seat == whoami;
    if (event.kind == EventKind::call) {
      const Call& call = round.calls[event.value];
      if (call.who != whoami || !counts_as_turn(call.kind)) continue;
      ++jun;
      // Set only while empty, so later calls don't move it; the round must arrive with it unset.
      if (!round.first_call_jun) round.first_call_jun = jun;
    } else if (event.kind == EventKind::riichi_declared && own) {
      round.riichi_declared_jun = jun;
    } else if (event.kind == EventKind::riichi_accepted && own) {
      round.riichi_accepted = true;
    }
  }
  round.end_jun = jun;
}

}  // namespace loggen
