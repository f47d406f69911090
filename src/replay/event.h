// The events of the replay and their values, as events.h reads them from a log's tags.
#pragma once

#include <array>
#include <cstdint>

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

}  // namespace replay
