// The replay of a game's rounds, tile by tile, with every seat's hand, calls and river.
//
// Each round starts from its starting hands and follows the events of events.h in order.
// Every event is checked against what the seats hold; the first that does not fit makes the
// round inconsistent, and the replay says why (Fault). A game whose rounds all replay is what
// the analysis measures; nothing of a game with an inconsistent round can be trusted.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "replay/events.h"
#include "replay/meld.h"
#include "replay/tile_set.h"
#include "replay/tiles.h"

namespace replay {

enum class Fault : std::uint8_t {
  none,
  unreadable,            // a value the replay needs is missing, not a number, or above 135
  outside_round,         // a draw, discard, call, riichi or end before the first round or after
                         // the round's end (a further ron on the same tile excepted)
  hand_size,             // a seat draws or discards without 13 - 3c or 14 - 3c tiles (c calls);
                         // in a three-player game the fourth seat holds none
  not_in_hand,           // a discarded tile, or one a call takes from the hand, is not there
  not_latest_discard,    // a called discard is not the latest discard of another seat
  tile_twice,            // a starting hand is not 13 different tiles, or a tile dealt, drawn or
                         // shown as a dora indicator is already in play
  impossible_call,       // a meld code that names no tile, an added kan without its pon, a north
                         // in a four-player game, a fifth call
  win_mismatch,          // the winner's tiles, with the winning tile, are not the win's hai,
                         // or are not a whole hand (14 - 3c tiles)
  tsumo_not_after_draw,  // a win by tsumo with a call or a discard since the winner's draw
  chi_from_wrong_seat,   // a chi of the discard of a seat other than the one before the caller
  wall_exceeded,         // more draws in a round, replacement tiles included, than the wall holds
  broken_element,        // an element of the rounds that is not one whole tag: not closed by
                         // "/>", or with a line end inside it, which the tag scan never sees
};

std::string_view fault_text(Fault fault);

inline constexpr int MAX_CALLS = 4;

struct SeatState {
  ConcealedHand hand;
  std::array<Meld, MAX_CALLS> calls{};  // chi, pon and kans in the order they were made
  int call_count = 0;
  TileSet river;     // the seat's discards that no call took
  int norths = 0;    // norths set aside
  int discards = 0;  // discards so far in the round: the seat's turn
  bool riichi_declared = false;
  bool riichi_accepted = false;
  int declaration_turn = 0;  // the turn whose discard declared riichi; 0 before it

  // Made a chi, pon or open kan (an added kan grew from a pon).
  bool has_open_call() const;
};

// The tile another seat could win on right now: the latest discard, or a kan's or north's
// tile just set down; none once a draw or call has followed it.
struct Offer {
  enum class Kind : std::uint8_t { none, discard, added_kan, closed_kan, kita };
  Kind kind = Kind::none;
  std::uint8_t seat = 0;
  std::uint8_t tile = 0;  // for a closed kan, the tile its code names: any of the four may be won
};

class Replay {
 public:
  // `players`: 4, or 3 for a game without the fourth seat.
  explicit Replay(int players) : players_(players) {}

  // Applies one event. False when it makes the round inconsistent; fault() says why, and the
  // replay must not be fed any further.
  bool apply(const Event& event);

  Fault fault() const { return fault_; }
  int players() const { return players_; }
  // A round has started and not yet ended.
  bool round_running() const { return phase_ == Phase::running; }
  const SeatState& seat(int s) const { return seats_[s]; }
  const Offer& offer() const { return offer_; }
  // Copies of each kind that every player can see: the rivers, the calls (a called discard
  // once, in its call), the norths set aside and the dora indicators.
  const TileCounts& shown() const { return shown_; }

 private:
  enum class Phase : std::uint8_t { before_first_round, running, ended };

  bool fail(Fault fault);
  bool start_round(const Event& event);
  bool draw(const Event& event);
  bool discard(const Event& event);
  bool call(const Event& event);
  bool call_discard(SeatState& caller, int caller_seat, const Meld& meld);
  bool add_kan(SeatState& caller, int caller_seat, const Meld& meld);
  bool closed_kan(SeatState& caller, int caller_seat, const Meld& meld);
  bool kita(SeatState& caller, int caller_seat, const Meld& meld);
  bool riichi(const Event& event);
  bool dora(const Event& event);
  bool win(const Event& event);
  bool drawn_round();

  bool acting_seat_ok(const Event& event);
  void show(int tile) { ++shown_[kind_of(tile)]; }
  int seat_before(int seat) const { return (seat + players_ - 1) % players_; }

  int players_;
  Fault fault_ = Fault::none;
  Phase phase_ = Phase::before_first_round;
  std::array<SeatState, 4> seats_{};
  TileSet in_play_;  // every tile out of the wall: hands, rivers, calls, norths, indicators
  TileCounts shown_{};
  Offer offer_;
  int draws_ = 0;  // in the round, replacement tiles included
  // The seat whose draw is the round's latest draw, discard or call; NO_SEAT after a discard or
  // a call, and before the first draw.
  int drawn_by_ = NO_SEAT;
  static constexpr int NO_SEAT = -1;
  // How the round ended, for a further ron on the same tile.
  bool ended_by_ron_ = false;
  std::uint8_t ron_winners_ = 0;  // a bit per seat
};

}  // namespace replay
