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
  // Every element of the rounds must be read, each as a tag of its own: the text that no tag
  // reads (between tags, and a tag's elements before its last) may hold none.
  const char* unread = log_text.data();
  const auto unread_up_to = [&unread](const char* end) {
    return std::string_view(unread, static_cast<std::size_t>(end - unread));
  };
  while (scanner.next(tag)) {
    const std::string_view element = last_element(tag);
    // Between two tags of the rounds there is nearly always nothing.
    const std::string_view unread_text = unread_up_to(element.data());
    if (!unread_text.empty() && holds_round_element(unread_text)) return Fault::broken_element;
    unread = tag.text.data() + tag.text.size();
    const Event event = read_element(element);
    if (event.kind == EventKind::none) continue;
    if (!replay.apply(event)) return replay.fault();
    visit(event, static_cast<const Replay&>(replay));
  }
  if (holds_round_element(unread_up_to(log_text.data() + log_text.size()))) {
    return Fault::broken_element;
  }
  return Fault::none;
}

}  // namespace replay
