// A whole game's log text through the replay.
#pragma once

#include <string_view>

#include "gamelog/tags.h"
#include "replay/events.h"
#include "replay/replay.h"

namespace replay {

// Replays every round of `log_text` for a game of `players` seats (4, or 3); `visit(event,
// replay)` sees each event right after it was applied. Returns why the first inconsistent
// round is inconsistent, Fault::none when every round replays; after a fault nothing more is
// visited.
template <typename Visitor>
Fault replay_game(std::string_view log_text, int players, Visitor&& visit) {
  Replay replay(players);
  gamelog::TagScanner scanner(log_text);
  gamelog::Tag tag;
  while (scanner.next(tag)) {
    const Event event = read_event(tag);
    if (event.kind == EventKind::none) continue;
    if (!replay.apply(event)) return replay.fault();
    visit(event, static_cast<const Replay&>(replay));
  }
  return Fault::none;
}

}  // namespace replay
