// What a tag of a game log means to the replay: the round events and their values.
//
//   <INIT seed="R,…,X" ten="…" oya="S" hai0="…" … hai3="…"/>
//                                             a round starts: its number R, the scores, the
//                                             dealer, the starting hands, X the first dora
//                                             indicator
//   <T12/> <U12/> <V12/> <W12/>               seat 0, 1, 2, 3 draws tile 12
//   <D12/> <E12/> <F12/> <G12/>               seat 0, 1, 2, 3 discards tile 12
//   <N who="S" m="M"/>                        seat S calls (meld.h)
//   <DORA hai="12"/>                          a further dora indicator
//   <REACH who="S" step="1"/>, step="2"       S declares riichi; the riichi is accepted
//   <AGARI who="S" fromWho="F" hai="…" machi="…" …/>   S wins, on F's tile (S's own: tsumo)
//   <RYUUKYOKU …/>                            the round ends drawn
//
// A draw or discard is only a letter directly followed by digits and "/". Every other tag
// (the game's header, a player leaving or coming back, …) means nothing here.
#pragma once

#include <string_view>

#include "gamelog/tags.h"
#include "replay/event.h"
#include "replay/tile_tag.h"

namespace replay {

// The text from the last "<" of `text`, which holds one. Looked for forwards, from one "<" to
// the next: a log's first tag, which takes in the game's long shuffle seed, holds very few.
std::string_view last_element_of(std::string_view text);

// The element that closes a tag: the tag itself but for a tag that holds several elements
// (only the first tag of a log, which takes in the root element).
inline std::string_view last_element(const gamelog::Tag& tag) {
  return tag.single_element ? tag.text : last_element_of(tag.text);
}

// The event of an element of two bytes or more that is no draw or discard, into `event`, a
// default Event.
void read_named_element(std::string_view element, Event& event);

// The event of one element, the last of its tag (last_element).
inline Event read_element(std::string_view element) {
  Event event;
  if (element.size() >= 2 && !tile_tag::read(element, event)) read_named_element(element, event);
  return event;
}

// The event of one tag, read from its last element.
inline Event read_event(const gamelog::Tag& tag) {
  return read_element(last_element(tag));
}

// Whether `text`, which no tag has read, holds the start of an element of the rounds (a round
// start, a draw, a discard, a call, a dora, a riichi, a win or a drawn end): such an element was
// not closed by "/>" and went into the next tag, or held a line end, which no tag spans.
bool holds_round_element(std::string_view text);

}  // namespace replay
