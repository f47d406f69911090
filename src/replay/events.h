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

#include <array>
#include <cstdint>
#include <string_view>

#include "gamelog/tags.h"

namespace replay {

enum class EventKind : std::uint8_t {
  none,  // a tag the replay passes over
  round_start,
  draw,
  discard,
  call,
  dora,
  riichi_declared,
  riichi_accepted,
  win,
  drawn_round,
};

// Who deals a round and the seats' scores at its start, which the replay itself does not need:
// `oya` and `ten` as written. `readable` is false when `oya` is not 1 to 9 ASCII digits or a
// value of `ten` is not an optional "-" and 1 to 9 ASCII digits; whether they fit the game's
// seats is for the reader to check.
struct Standing {
  bool readable = false;
  std::uint32_t dealer = 0;
  int score_count = 0;                   // values of `ten`
  std::array<std::int32_t, 4> scores{};  // the first four, in hundreds of points
};

// Tile ids in the order the tag lists them; a starting hand has 13, a winning hand up to 14.
// Only the first `size` ids are set: an event is made for every tag, nearly always a draw or a
// discard, which has no list to clear.
struct TileList {
  static constexpr int CAPACITY = 14;
  std::array<std::uint8_t, CAPACITY> tiles;
  std::uint8_t size = 0;
};

struct Event {
  EventKind kind = EventKind::none;
  // False when a value the replay needs is missing, not a number, or a tile id above 135.
  bool readable = true;
  std::uint8_t seat = 0;        // who draws, discards, calls, declares riichi or wins
  std::uint8_t from_seat = 0;   // a win: fromWho, the winner's own seat for a tsumo
  std::uint8_t tile = 0;        // a draw or discard: its tile; dora and round start: the indicator
  std::uint32_t meld_code = 0;  // a call
  // A round start: each seat's starting hand (empty for a seat without the attribute); a win:
  // hands[0] is the winner's hai.
  std::array<TileList, 4> hands;
  // A round start: the round's number (the seed's first value), and its standing (StandingText).
  std::uint32_t round_number = 0;
  Standing standing;
};

// The text from the last "<" of `text`, which holds one. Looked for forwards, from one "<" to
// the next: a log's first tag, which takes in the game's long shuffle seed, holds very few.
std::string_view last_element_of(std::string_view text);

// The element that closes a tag: the tag itself but for a tag that holds several elements
// (only the first tag of a log, which takes in the root element).
inline std::string_view last_element(const gamelog::Tag& tag) {
  return tag.single_element ? tag.text : last_element_of(tag.text);
}

// The event of one element, the last of its tag (last_element).
Event read_element(std::string_view element);

// The event of one tag, read from its last element.
inline Event read_event(const gamelog::Tag& tag) {
  return read_element(last_element(tag));
}

// Whether `text`, which no tag has read, holds the start of an element of the rounds (a round
// start, a draw, a discard, a call, a dora, a riichi, a win or a drawn end): such an element was
// not closed by "/>" and went into the next tag, or held a line end, which no tag spans.
bool holds_round_element(std::string_view text);

}  // namespace replay
