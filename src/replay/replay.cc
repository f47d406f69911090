/*
 * Replays rounds event by event: apply sends each event to a handler that checks it against the
 * seats and then updates them, or records a fault and returns false. The handlers share the set of
 * tiles in play, the visible counts, the tile on offer and the seat that drew last. Draws,
 * discards and calls keep offer and last draw current, and a win is judged by them. A concealed
 * hand's size tells whose step fits: 13 - 3c tiles before a draw, 14 - 3c before a discard, with c
 * calls.
 */
#include "replay/replay.h"

#include <algorithm>

namespace replay {
namespace {

constexpr int STARTING_TILES = 13;
constexpr int DEAD_WALL = 14;
// Four players play with every tile; three leave out 2萬 to 8萬.
constexpr int TILES_OF_THREE = TILE_COUNT - 7 * COPIES;

// The tiles a round can draw: the wall but for the starting hands and the dead wall, which
// each replacement tile takes from the wall's end.
constexpr int wall_draws(int players) {
  // With four players 136 - 14 - 52 = 70; with three 108 - 14 - 39 = 55. A replacement tile needs
  // no term of its own, since it counts as a draw like the others.
  return (players == 4 ? TILE_COUNT : TILES_OF_THREE) - DEAD_WALL - players * STARTING_TILES;
}
static_assert(wall_draws(4) == 70 && wall_draws(3) == 55);

// The concealed tiles of a seat with `calls` calls before it draws, and before it discards.
constexpr int waiting_size(int calls) {
  // A kan also counts as three tiles here, because its fourth is made up for by a replacement
  // draw. With two calls a seat waits with 7 tiles and discards from 8.
  return STARTING_TILES - 3 * calls;
}
constexpr int drawn_size(int calls) {
  return waiting_size(calls) + 1;
}

}  // namespace

std::string_view fault_text(Fault fault) {
  switch (fault) {
    case Fault::none:
      return "consistent";
    case Fault::unreadable:
      return "a value cannot be read";
    case Fault::outside_round:
      return "an event outside a running round";
    case Fault::hand_size:
      return "a draw or discard with the wrong number of tiles";
    case Fault::not_in_hand:
      return "a tile that is not in the hand";
    case Fault::not_latest_discard:
      return "a called tile that is not the latest discard";
    case Fault::tile_twice:
      return "a tile that is in play already";
    case Fault::impossible_call:
      return "an impossible call";
    case Fault::win_mismatch:
      return "a winning hand that does not match";
    case Fault::tsumo_not_after_draw:
      return "a tsumo that does not follow the winner's draw";
    case Fault::chi_from_wrong_seat:
      return "a chi of a discard from a seat other than the one before";
    case Fault::wall_exceeded:
      return "more draws than the wall holds";
    case Fault::broken_element:
      return "an element that is not one whole tag";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

// The search must stop at call_count: unused slots hold a default Meld, whose kind is chi, and
// would count as open.
bool SeatState::has_open_call() const {
  return std::any_of(calls.begin(), calls.begin() + call_count,
                     [](const Meld& meld) { return is_open(meld.kind); });
}

bool Replay::fail(Fault fault) {
  fault_ = fault;
  return false;
}

// Dora, win and drawn round are dispatched before the seat check because each has its own rule
// about the phase: an indicator may come outside a round, and a ron may follow another ron.
bool Replay::apply(const Event& event) {
  if (event.kind == EventKind::none) return true;
  if (!event.readable) return fail(Fault::unreadable);
  switch (event.kind) {
    case EventKind::round_start:
      return start_round(event);
    case EventKind::dora:
      return dora(event);
    case EventKind::win:
      return win(event);
    case EventKind::drawn_round:
      return drawn_round();
    default:
      break;
  }
  if (!acting_seat_ok(event)) return false;
  switch (event.kind) {
    case EventKind::draw:
      return draw(event);
    case EventKind::discard:
      return discard(event);
    case EventKind::call:
      return call(event);
    default:
      return riichi(event);
  }
}

// A draw, discard, call or riichi needs a running round and a seat that plays in it.
bool Replay::acting_seat_ok(const Event& event) {
  if (phase_ != Phase::running) return fail(Fault::outside_round);
  // seats_ has four entries even in a three-player game, so the seat is held against players_ and
  // not the array's size.
  if (event.seat >= players_) return fail(Fault::hand_size);
  return true;
}

bool Replay::start_round(const Event& event) {
  phase_ = Phase::running;
  seats_ = {};
  in_play_ = {};
  shown_ = {};
  offer_ = {};
  draws_ = 0;
  drawn_by_ = NO_SEAT;
  ended_by_ron_ = false;
  ron_winners_ = 0;
  for (int s = 0; s < static_cast<int>(seats_.size()); ++s) {
    const TileList& dealt = event.hands[s];
    // A wrong number of tiles gets the same fault as a repeated one. In a three-player game the
    // fourth hand must be empty.
    if (dealt.size != (s < players_ ? STARTING_TILES : 0)) return fail(Fault::tile_twice);
    for (int i = 0; i < dealt.size; ++i) {
      const int tile = dealt.tiles[i];
      if (in_play_.contains(tile)) return fail(Fault::tile_twice);
      in_play_.insert(tile);
      seats_[s].hand.add(tile);
    }
  }
  // The event's own tile is the first dora indicator. It is visible to everyone, unlike the
  // starting hands, which enter in_play_ but not shown_.
  if (in_play_.contains(event.tile)) return fail(Fault::tile_twice);
  in_play_.insert(event.tile);
  show(event.tile);
  return true;
}

bool Replay::draw(const Event& event) {
  SeatState& seat = seats_[event.seat];
  if (seat.hand.size() != waiting_size(seat.call_count)) return fail(Fault::hand_size);
  if (in_play_.contains(event.tile)) return fail(Fault::tile_twice);
  // The count rises before the comparison, so the 70th draw of a four-player round passes and the
  // 71st fails.
  if (++draws_ > wall_draws(players_)) return fail(Fault::wall_exceeded);
  in_play_.insert(event.tile);
  seat.hand.add(event.tile);
  // Once a seat draws, the previous discard or kan tile can no longer be called or won.
  offer_ = {};
  drawn_by_ = event.seat;
  return true;
}

bool Replay::discard(const Event& event) {
  SeatState& seat = seats_[event.seat];
  if (seat.hand.size() != drawn_size(seat.call_count)) return fail(Fault::hand_size);
  if (!seat.hand.remove(event.tile)) return fail(Fault::not_in_hand);
  seat.river.insert(event.tile);
  show(event.tile);
  ++seat.discards;
  // Set once, by the first discard after the declaration: declared after five discards, the turn
  // is 6. Discards are counted first, so a set turn is at least 1 and 0 can mean none.
  if (seat.riichi_declared && seat.declaration_turn == 0) seat.declaration_turn = seat.discards;
  offer_ = {Offer::Kind::discard, event.seat, event.tile};
  drawn_by_ = NO_SEAT;
  return true;
}

bool Replay::call(const Event& event) {
  const std::optional<Meld> meld = decode_meld(event.meld_code);
  if (!meld) return fail(Fault::impossible_call);
  SeatState& caller = seats_[event.seat];
  // A tsumo after any call, a kan or north included, needs the replacement draw to name the seat
  // again.
  drawn_by_ = NO_SEAT;
  switch (meld->kind) {
    case MeldKind::chi:
    case MeldKind::pon:
    case MeldKind::open_kan:
      return call_discard(caller, event.seat, *meld);
    case MeldKind::added_kan:
      return add_kan(caller, event.seat, *meld);
    case MeldKind::closed_kan:
      return closed_kan(caller, event.seat, *meld);
    case MeldKind::kita:
      return kita(caller, event.seat, *meld);
  }
  return fail(Fault::impossible_call);
}

// A chi, pon or open kan takes the latest discard of another seat and tiles of the caller's.
bool Replay::call_discard(SeatState& caller, int caller_seat, const Meld& meld) {
  if (offer_.kind != Offer::Kind::discard || offer_.tile != meld.moving ||
      offer_.seat == caller_seat) {
    return fail(Fault::not_latest_discard);
  }
  if (meld.kind == MeldKind::chi && offer_.seat != seat_before(caller_seat)) {
    return fail(Fault::chi_from_wrong_seat);
  }
  if (caller.call_count == MAX_CALLS) return fail(Fault::impossible_call);
  // All tiles are checked before the first is removed, so a failed call leaves the hand whole.
  for (int i = 0; i < meld.size; ++i) {
    if (meld.tiles[i] != meld.moving && !caller.hand.holds(meld.tiles[i])) {
      return fail(Fault::not_in_hand);
    }
  }
  for (int i = 0; i < meld.size; ++i) {
    if (meld.tiles[i] == meld.moving) continue;
    caller.hand.remove(meld.tiles[i]);
    show(meld.tiles[i]);
  }
  // The discard leaves its river for the call; it was shown there and stays shown.
  seats_[offer_.seat].river.erase(meld.moving);
  // The new count decides the caller's next step. From 13 tiles a chi or pon leaves 11, the size
  // for a discard; an open kan leaves 10, the size for a draw.
  caller.calls[caller.call_count++] = meld;
  offer_ = {};
  return true;
}

// An added kan puts the fourth tile of a kind from the hand onto the seat's pon of it.
bool Replay::add_kan(SeatState& caller, int caller_seat, const Meld& meld) {
  // The kan takes over the pon's slot, so call_count stays and the limit of calls needs no check.
  // The hand is one tile short of a discard, which makes the replacement draw fit.
  const auto pon = std::find_if(
      caller.calls.begin(), caller.calls.begin() + caller.call_count, [&](const Meld& held) {
        return held.kind == MeldKind::pon && kind_of(held.tiles[0]) == kind_of(meld.moving);
      });
  if (pon == caller.calls.begin() + caller.call_count) return fail(Fault::impossible_call);
  if (!caller.hand.remove(meld.moving)) return fail(Fault::not_in_hand);
  // Only the added tile is new to the table; the pon's three were shown before.
  show(meld.moving);
  *pon = meld;
  offer_ = {Offer::Kind::added_kan, static_cast<std::uint8_t>(caller_seat), meld.moving};
  return true;
}

// All four tiles come from the hand: 14 become 10, the size before a draw with one call.
bool Replay::closed_kan(SeatState& caller, int caller_seat, const Meld& meld) {
  if (caller.call_count == MAX_CALLS) return fail(Fault::impossible_call);
  for (int i = 0; i < meld.size; ++i) {
    if (!caller.hand.holds(meld.tiles[i])) return fail(Fault::not_in_hand);
  }
  for (int i = 0; i < meld.size; ++i) {
    caller.hand.remove(meld.tiles[i]);
    show(meld.tiles[i]);
  }
  caller.calls[caller.call_count++] = meld;
  offer_ = {Offer::Kind::closed_kan, static_cast<std::uint8_t>(caller_seat), meld.moving};
  return true;
}

bool Replay::kita(SeatState& caller, int caller_seat, const Meld& meld) {
  if (players_ != 3) return fail(Fault::impossible_call);
  if (!caller.hand.remove(meld.moving)) return fail(Fault::not_in_hand);
  show(meld.moving);
  // A north is counted apart from the calls, so the expected hand size stays the same and a draw
  // must refill the hand.
  ++caller.norths;
  offer_ = {Offer::Kind::kita, static_cast<std::uint8_t>(caller_seat), meld.moving};
  return true;
}

// Only flags change. The offer stays, so the declaring discard can still be called or won after
// the riichi is accepted.
bool Replay::riichi(const Event& event) {
  SeatState& seat = seats_[event.seat];
  if (event.kind == EventKind::riichi_declared) {
    seat.riichi_declared = true;
  } else {
    seat.riichi_accepted = true;
  }
  return true;
}

// An indicator outside a running round shows nothing to anyone.
bool Replay::dora(const Event& event) {
  if (phase_ != Phase::running) return true;
  // An indicator leaves the offer and the latest draw alone, so it may come between a kan and a
  // win on its tile, or between a draw and its tsumo.
  if (in_play_.contains(event.tile)) return fail(Fault::tile_twice);
  in_play_.insert(event.tile);
  show(event.tile);
  return true;
}

bool Replay::win(const Event& event) {
  const int winner = event.seat;
  const bool tsumo = event.seat == event.from_seat;
  // A win leaves offer_ as it was, so a second ron can be matched to the same tile and discarder.
  // The bit per seat keeps one seat from winning twice.
  const bool further_ron = phase_ == Phase::ended && ended_by_ron_ && !tsumo &&
                           offer_.seat == event.from_seat && (ron_winners_ >> winner & 1) == 0;
  if (phase_ != Phase::running && !further_ron) return fail(Fault::outside_round);
  if (winner >= players_ || event.from_seat >= players_) return fail(Fault::hand_size);

  TileSet hai;
  const TileList& listed = event.hands[0];
  for (int i = 0; i < listed.size; ++i) hai.insert(listed.tiles[i]);
  // The set drops repeated tiles, so a smaller size means that the list names a tile twice.
  if (hai.size() != listed.size) return fail(Fault::win_mismatch);

  // A winning hand holds the tiles of a seat about to discard.
  const SeatState& seat = seats_[winner];
  if (listed.size != drawn_size(seat.call_count)) return fail(Fault::win_mismatch);
  const TileSet& held = seat.hand.tiles();
  if (tsumo) {
    if (hai != held) return fail(Fault::win_mismatch);
    // Equal tiles are not enough: after a chi or pon the caller also holds 14 - 3c tiles without
    // having drawn.
    if (drawn_by_ != winner) return fail(Fault::tsumo_not_after_draw);
  } else {
    // The hand and exactly one more tile: the one on offer from the discarder.
    const TileSet extra = hai.minus(held);
    // Nothing held may be missing from the listed hand, and the listed hand may have just one tile
    // more.
    if (offer_.kind == Offer::Kind::none || offer_.seat != event.from_seat ||
        !held.minus(hai).empty() || extra.size() != 1) {
      return fail(Fault::win_mismatch);
    }
    const int won = extra.first();
    // For a closed kan only the kind is compared, as the code names one of four tiles that all lie
    // in the kan. Every other offer must match to the exact copy.
    const bool on_offer = offer_.kind == Offer::Kind::closed_kan
                              ? kind_of(won) == kind_of(offer_.tile)
                              : won == offer_.tile;
    if (!on_offer) return fail(Fault::win_mismatch);
    ron_winners_ |= static_cast<std::uint8_t>(1 << winner);
  }
  phase_ = Phase::ended;
  ended_by_ron_ = !tsumo;
  return true;
}

bool Replay::drawn_round() {
  if (phase_ != Phase::running) return fail(Fault::outside_round);
  // ended_by_ron_ is still false from the round's start, so a win after this is refused as outside
  // the round.
  phase_ = Phase::ended;
  return true;
}

}  // namespace replay
