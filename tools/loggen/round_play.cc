/*
 * Plays a round turn by turn: a seat draws, may win, set aside a north or make a kan, then
 * discards, and the other seats may ron or call the tile. Between turns each seat's shanten and
 * waits describe its concealed hand after its last discard, and the ron and call decisions of the
 * others rest on them. Any step can end the round by setting over_, so callers check it before
 * they go on. Events are emitted as things happen, which makes the order of the steps the order of
 * the log.
 */
#include "loggen/round_play.h"

#include <algorithm>

#include "loggen/meld_code.h"
#include "loggen/random.h"
#include "replay/shanten.h"

namespace loggen {
namespace {

// A closed ready hand declares riichi by this chance each turn; until then it waits silently.
constexpr double RIICHI_CHANCE = 0.4;
constexpr double KITA_CHANCE = 0.85;
constexpr double CLOSED_KAN_CHANCE = 0.5;
constexpr double ADDED_KAN_CHANCE = 0.6;
// A seat sometimes keeps other tiles than the shape rules say, never going back in shanten.
constexpr double LOOSE_CHOICE = 0.1;
// Against another seat's riichi, a hand this far from ready folds for the rest of the round;
// one a tile from ready folds by this chance.
constexpr int FOLD_SHANTEN = 2;
constexpr double ONE_AWAY_FOLD_CHANCE = 0.3;
constexpr int MIN_WALL_FOR_RIICHI = 4;
// A dealer who may not keep the deal throws what leaves the hand not ready in its last turns.
constexpr int HOLD_BACK_TURNS = 6;

}  // namespace

RoundResult play_round(const RoundSetup& setup, Rng& rng) {
  // RoundPlay keeps references to both arguments, so they must outlive the run.
  return RoundPlay(setup, rng).run();
}

RoundResult RoundPlay::run() {
  int seat = setup_.dealer;
  bool needs_draw = true;
  while (!over_) {
    if (needs_draw) {
      // The wall is checked only when a draw is due, so the discard after the last draw can still
      // be won by ron before the round is drawn.
      if (wall_.live_left() == 0) {
        exhaustive_draw();
        break;
      }
      draw_tile(seat, wall_.draw(), false);
      after_draw(seat);
      if (over_) break;
    }
    const int tile = discard_turn(seat);
    if (over_) break;
    const int caller = offer_call(seat, tile);
    // A caller discards without another draw: a pon or chi needs none, and an open kan has already
    // taken its replacement tile.
    needs_draw = caller < 0;
    seat = needs_draw ? next_seat(seat) : caller;
  }
  // The result is moved out, so an object can play one round only.
  return std::move(result_);
}

void RoundPlay::draw_tile(int seat, int tile, bool replacement) {
  SeatState& state = seat_state(seat);
  // The seat's own draws count from 1, so a disconnect_at of 3 takes effect just before the third;
  // the default of -1 never matches.
  if (!replacement && state.draws + 1 == state.disconnect_at) {
    emit(EventKind::disconnect, seat);
    state.disconnected = true;
  } else if (!replacement && state.disconnected && state.draws + 1 == state.reconnect_at) {
    emit(EventKind::reconnect, seat);
    state.disconnected = false;
  }
  emit(EventKind::draw, seat, tile);
  state.hand.add(tile);
  ++state.draws;
  state.last_drawn = tile;
  state.replacement_draw = replacement;
  state.banned_kind.reset();
}

void RoundPlay::after_draw(int seat) {
  const SeatState& state = seat_state(seat);
  // Each north or kan brings a replacement tile, so the checks start again with the new
  // last_drawn. The win comes first, since a kan would break up a finished hand. The loop ends
  // when the seat has nothing more to do, or when another seat wins on its tile.
  while (true) {
    const bool arranged = seat == special_seat_ && first_go_around(seat);
    if (arranged && special_ == Special::nine_terminals) {
      abort_round("yao9", {seat});
      return;
    }
    if (may_win(seat) && replay::is_complete(state.hand.counts(), state.calls) &&
        has_yaku(situation_of(seat, seat, state.last_drawn, RonOn::discard))) {
      win_by_tsumo(seat);
      return;
    }
    if (!try_kita(seat) && !try_closed_kan(seat) && !try_added_kan(seat)) return;
    if (over_) return;
  }
}

bool RoundPlay::try_kita(int seat) {
  SeatState& state = seat_state(seat);
  if (!setup_.rules.three_player || state.disconnected || wall_.live_left() == 0 ||
      state.hand.count(NORTH) == 0) {
    return false;
  }
  // A riichi hand may only set aside the north it has just drawn, which leaves it as it was.
  const bool drawn = state.last_drawn >= 0 && kind_of(state.last_drawn) == NORTH;
  // With riichi the choice is fixed: the drawn north is set aside and any other is left alone.
  // Without it a held north goes by chance, whether just drawn or not.
  if (state.riichi != Riichi::none ? !drawn : !rng_.chance(KITA_CHANCE)) return false;
  const int tile = drawn ? state.last_drawn : state.hand.take(NORTH, 1).front();
  if (drawn) state.hand.remove(tile);
  ++state.kita;
  // It joins the melds but does not raise state.calls, because it is not one of the hand's sets
  // and shanten must not count it as one.
  state.melds.push_back({MeldKind::kita, {tile}, kita_code(tile)});
  record_call(seat, MeldKind::kita, kita_code(tile));
  // The others may win on the north before a replacement is drawn. True is returned then too, and
  // after_draw stops on over_.
  if (resolve_ron(seat, tile, RonOn::kita)) return true;
  draw_tile(seat, wall_.replacement(), true);
  return true;
}

bool RoundPlay::try_closed_kan(int seat) {
  SeatState& state = seat_state(seat);
  const auto kind = state.hand.quad_kind();
  if (!kind || kans_ >= MAX_KANS || wall_.live_left() == 0 || state.disconnected ||
      holding_back(seat)) {
    return false;
  }
  KindCounts after = state.hand.counts();
  after[static_cast<std::size_t>(*kind)] = 0;
  // last_drawn can be one of the four or an unrelated tile, when the quad was held from an earlier
  // turn.
  const bool drawn_completes = state.last_drawn >= 0 && kind_of(state.last_drawn) == *kind;
  if (state.riichi != Riichi::none) {
    // A riichi hand may only make a kan of the tile it has just drawn, and only one that
    // leaves its waits as they are.
    if (!drawn_completes || replay::waits(after, state.calls + 1) != state.waits) return false;
  } else if (special_ != Special::four_kans) {
    if (!rng_.chance(CLOSED_KAN_CHANCE) || replay::shanten(after, state.calls + 1) >
                                               replay::shanten(state.hand.counts(), state.calls)) {
      return false;
    }
  }
  std::vector<int> tiles = state.hand.take(*kind, 4);
  const int shown = drawn_completes ? state.last_drawn : tiles.back();
  const std::uint32_t m = closed_kan_code(shown);
  state.melds.push_back({MeldKind::closed_kan, std::move(tiles), m});
  ++state.calls;
  ++state.kans;
  ++kans_;
  record_call(seat, MeldKind::closed_kan, m);
  // A closed kan shows its dora at once, while open and added kans raise pending_dora_ and wait
  // for a discard. The hand also stays closed, as state.open is not set.
  reveal_dora();
  draw_tile(seat, wall_.replacement(), true);
  return true;
}

bool RoundPlay::try_added_kan(int seat) {
  SeatState& state = seat_state(seat);
  if (state.disconnected || kans_ >= MAX_KANS || wall_.live_left() == 0 || holding_back(seat)) {
    return false;
  }
  for (Meld& meld : state.melds) {
    const int kind = kind_of(meld.tiles.front());
    if (meld.kind != MeldKind::pon || state.hand.count(kind) == 0) continue;
    // A failed roll or a worse shanten ends the search, so a second pon that could be extended is
    // not tried this turn.
    if (!rng_.chance(ADDED_KAN_CHANCE)) return false;
    KindCounts after = state.hand.counts();
    --after[static_cast<std::size_t>(kind)];
    if (replay::shanten(after, state.calls) > replay::shanten(state.hand.counts(), state.calls)) {
      return false;
    }
    const int tile = state.hand.take(kind, 1).front();
    meld.tiles.push_back(tile);
    // The pon is changed in place: it keeps its spot among the melds, its new code is built from
    // the old one, and state.calls stays the same because the set was counted already.
    meld.kind = MeldKind::added_kan;
    meld.m = added_kan_code(meld.m);
    ++state.kans;
    ++kans_;
    record_call(seat, MeldKind::added_kan, meld.m);
    if (resolve_ron(seat, tile, RonOn::added_kan)) return true;  // the kan is robbed
    ++pending_dora_;
    draw_tile(seat, wall_.replacement(), true);
    return true;
  }
  return false;
}

// Throws a tile and settles what follows: ron first, then the riichi deposit, the waiting dora and
// the abortive draws. Calls come later, from run().
int RoundPlay::discard_turn(int seat) {
  SeatState& state = seat_state(seat);
  const DiscardChoice choice = choose_discard(seat);
  if (wants_riichi(seat, choice)) {
    state.riichi = Riichi::declared;
    state.double_riichi = first_go_around(seat);
    emit(EventKind::riichi_declared, seat);
  }
  const bool declared_now = state.riichi == Riichi::declared;
  const int tile = choice.tile;
  const int kind = kind_of(tile);
  state.hand.remove(tile);
  emit(EventKind::discard, seat, tile);
  // These describe the hand without the thrown tile and stay valid until the seat's next discard.
  state.shanten = choice.shanten;
  state.waits = choice.waits;
  state.river |= kind_bit(kind);
  state.river_of_terminals = state.river_of_terminals && is_terminal_or_honor(kind);
  // The thrower is included if it has just declared, so its own riichi tile counts as passed as
  // well.
  for (SeatState& other : seats_) {
    if (other.riichi != Riichi::none) other.passed |= kind_bit(kind);
  }
  if (state.riichi == Riichi::accepted) state.ippatsu = false;  // the riichi's turn came round
  ++state.discards;
  ++discards_;
  // Filled by the first four discards, or three with three players. A call can make a seat throw
  // twice among them, but check_aborts reads the kinds only when there was none.
  if (discards_ <= players_) first_discard_kind_[static_cast<std::size_t>(seat)] = kind;
  // Ron comes before the riichi is accepted: if the declaring tile is won on, no deposit is paid
  // and no stick is added.
  if (resolve_ron(seat, tile, RonOn::discard)) return tile;
  if (declared_now) {
    state.riichi = Riichi::accepted;
    state.ippatsu = true;
    result_.scores[static_cast<std::size_t>(seat)] -= RIICHI_DEPOSIT;
    ++result_.sticks;
    emit(EventKind::riichi_accepted, seat);
  }
  // A dora from an open or added kan is shown only once the discard has passed without ron, so it
  // does not count for a win on that tile.
  for (; pending_dora_ > 0; --pending_dora_) reveal_dora();
  check_aborts();
  return tile;
}

// Decided once a riichi threatens, kept to the round's end.
bool RoundPlay::folds(int seat) {
  SeatState& state = seat_state(seat);
  if (state.folding || special_ == Special::four_riichi || state.riichi != Riichi::none ||
      !threatened(seat)) {
    return state.folding;
  }
  // The roll is made once per round, so a seat that chose to go on is not asked again when a
  // second riichi comes.
  if (state.threat_seen) return false;
  state.threat_seen = true;
  // The shanten is that of the last discard, so the tile just drawn is not counted.
  state.folding =
      state.shanten >= FOLD_SHANTEN || (state.shanten == 1 && rng_.chance(ONE_AWAY_FOLD_CHANCE));
  return state.folding;
}

DiscardChoice RoundPlay::choose_discard(int seat) {
  const SeatState& state = seat_state(seat);
  // Throwing the tile just drawn leaves the hand as it was.
  if (state.last_drawn >= 0 && (state.disconnected || state.riichi == Riichi::accepted)) {
    return {state.last_drawn, state.shanten, state.waits};
  }
  if (const auto arranged = arranged_discard(seat)) {
    return throw_tile(state.hand, *arranged, state.calls);
  }
  DiscardRules rules;
  rules.calls = state.calls;
  rules.shanten_before = state.shanten;
  rules.banned_kind = state.banned_kind;
  rules.loose_choice = LOOSE_CHOICE;
  rules.river = state.river;
  rules.plan_kinds = off_plan_kinds(seat);
  // The first rule that fits wins. folds() stands last because it rolls and remembers its
  // decision, which must not happen for a nagashi seat or a dealer holding back.
  if (special_ == Special::nagashi && seat == special_seat_) {
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
      if (is_terminal_or_honor(kind)) rules.only_kinds |= kind_bit(kind);
    }
  } else if (holding_back(seat)) {
    rules.stay_not_ready = true;
  } else if (folds(seat)) {
    rules.only_kinds = safe_kinds(seat);
  }
  // The qualified name reaches the free function; a plain choose_discard would find this member.
  return loggen::choose_discard(state.hand, state.last_drawn, rules, keep_context(seat), rng_);
}

// Four winds needs a first discard from each seat, a double or triple ron only from the special
// seat. A seat that lacks the kind chooses as usual.
std::optional<int> RoundPlay::arranged_discard(int seat) const {
  const SeatState& state = seat_state(seat);
  const bool multiple_ron = special_ == Special::double_ron || special_ == Special::triple_ron;
  const bool arranged_first = state.discards == 0 && (special_ == Special::four_winds ||
                                                      (multiple_ron && seat == special_seat_));
  if (arranged_first) {
    for (const int tile : state.hand.tiles()) {
      if (kind_of(tile) == special_kind_) return tile;
    }
  }
  return std::nullopt;
}

bool RoundPlay::wants_riichi(int seat, const DiscardChoice& choice) {
  const SeatState& state = seat_state(seat);
  if (choice.shanten != 0 || state.open || state.riichi != Riichi::none || state.disconnected ||
      dealer_held_back(seat) || result_.scores[static_cast<std::size_t>(seat)] < RIICHI_DEPOSIT ||
      wall_.live_left() < MIN_WALL_FOR_RIICHI) {
    return false;
  }
  // A fourth riichi ends the round, which a dealer who may not keep the deal cannot allow.
  const auto others = std::count_if(seats_.begin(), seats_.end(), [](const SeatState& other) {
    return other.riichi != Riichi::none;
  });
  if (players_ == 4 && others == 3 && !setup_.dealer_may_continue) return false;
  // A wait on a tile the seat has thrown could never win by ron.
  if ((choice.waits & (state.river | kind_bit(kind_of(choice.tile)))) != 0) return false;
  const bool arranged = special_ == Special::four_riichi ||
                        (special_ == Special::double_riichi && seat == special_seat_);
  return rng_.chance(arranged ? 1.0 : RIICHI_CHANCE);
}

// For an open hand without a sure yaku: the tiles that keep it from all simples, or from one
// suit with honours, whichever its calls leave open.
std::uint64_t RoundPlay::off_plan_kinds(int seat) const {
  const SeatState& state = seat_state(seat);
  if (!state.open) return 0;
  const KindCounts called = called_kinds(seat);
  std::uint64_t outer = 0;  // terminals and honours
  std::array<std::uint64_t, 3> suits{};
  bool called_outer = false;
  std::array<bool, 3> called_suit{};
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    const int held = called[static_cast<std::size_t>(kind)];
    // A called triplet or a held pair of a valued kind is taken as the hand's yaku, so no tile
    // counts as off plan.
    if (is_valued(seat, kind) && (held >= 3 || state.hand.count(kind) >= 2)) return 0;
    if (is_terminal_or_honor(kind)) {
      outer |= kind_bit(kind);
      called_outer = called_outer || held > 0;
    }
    if (!is_honor(kind)) {
      suits[static_cast<std::size_t>(kind / 9)] |= kind_bit(kind);
      called_suit[static_cast<std::size_t>(kind / 9)] =
          called_suit[static_cast<std::size_t>(kind / 9)] || held > 0;
    }
  }
  if (setup_.rules.open_tanyao && !called_outer) return outer;
  // With calls in one suit only, the other two are off plan: sets in kinds 0 to 8 make 9 to 26
  // unwanted. Honours are in no suit mask and so may stay. Calls in two suits leave no plan.
  if (std::count(called_suit.begin(), called_suit.end(), true) == 1) {
    const auto suit = static_cast<std::size_t>(
        std::find(called_suit.begin(), called_suit.end(), true) - called_suit.begin());
    std::uint64_t off_suit = 0;
    for (std::size_t other = 0; other < suits.size(); ++other) {
      if (other != suit) off_suit |= suits[other];
    }
    return off_suit;
  }
  return 0;
}

void RoundPlay::settle_hand(int seat) {
  SeatState& state = seat_state(seat);
  state.shanten = replay::shanten(state.hand.counts(), state.calls);
  // Zero when the hand is not ready, so the mask tests in can_ron fail without a separate check.
  state.waits = state.shanten == 0 ? replay::waits(state.hand.counts(), state.calls) : 0;
}

void RoundPlay::record_call(int seat, MeldKind kind, std::uint32_t m) {
  auto& calls = result_.round.calls;
  calls.push_back({seat, kind, m});
  // The event carries the index of the call just stored, so the push has to come first.
  emit(EventKind::call, seat, static_cast<int>(calls.size() - 1));
  // Norths and closed kans count as calls here too: they end the first go-around for all seats,
  // and ippatsu with it.
  any_call_ = true;
  for (SeatState& state : seats_) state.ippatsu = false;
}

void RoundPlay::reveal_dora() {
  // The first indicator lies open from the start, so the count doubles as the index of the next
  // one. Once all are shown, further kans reveal nothing.
  if (revealed_dora_ == Wall::MAX_INDICATORS) return;
  emit(EventKind::dora, 0, wall_.dora_indicator(revealed_dora_));
  ++revealed_dora_;
}

void RoundPlay::check_aborts() {
  // Abortive draws keep the dealer, which a game at its length limit cannot allow.
  if (over_ || !setup_.dealer_may_continue) return;
  if (players_ == 4 && discards_ == players_ && !any_call_) {
    const int kind = first_discard_kind_[0];
    const bool same_wind = kind >= EAST && kind <= NORTH &&
                           std::all_of(first_discard_kind_.begin(), first_discard_kind_.end(),
                                       [&](int other) { return other == kind; });
    if (same_wind) {
      abort_round("kaze4", {});
      return;
    }
  }
  // The fourth riichi must be accepted, not just declared, so its deposit has been paid by the
  // time the round is aborted.
  const bool all_riichi =
      players_ == 4 && std::all_of(seats_.begin(), seats_.end(), [](const SeatState& state) {
        return state.riichi == Riichi::accepted;
      });
  if (all_riichi) {
    abort_round("reach4", {0, 1, 2, 3});
    return;
  }
  const int kan_seats = static_cast<int>(std::count_if(
      seats_.begin(), seats_.end(), [](const SeatState& state) { return state.kans > 0; }));
  // Four kans by a single seat let the round go on; shared between seats they end it, after the
  // discard has passed without ron.
  if (kans_ == MAX_KANS && kan_seats > 1) abort_round("kan4", {});
}

bool RoundPlay::dealer_held_back(int seat) const {
  return seat == setup_.dealer && !setup_.dealer_may_continue;
}

bool RoundPlay::holding_back(int seat) const {
  // With four players this begins when fewer than 24 live tiles are left, with three when fewer
  // than 18 are.
  return dealer_held_back(seat) && wall_.live_left() < HOLD_BACK_TURNS * players_;
}

// A dealer's win would keep the deal, so a held-back dealer may not win. In a round arranged for
// four riichi nobody may, and the nagashi seat may not end its own run of discards.
bool RoundPlay::may_win(int seat) const {
  const bool nagashi_seat = special_ == Special::nagashi && seat == special_seat_;
  return !dealer_held_back(seat) && !seat_state(seat).disconnected &&
         special_ != Special::four_riichi && !nagashi_seat;
}

bool RoundPlay::calls_blocked() const {
  // Nagashi needs the arranged draws to reach the seat in turn; reach4 needs closed hands.
  if (special_ == Special::four_riichi || special_ == Special::nagashi) return true;
  const bool first_round_arranged =
      special_ == Special::four_winds || special_ == Special::nine_terminals ||
      special_ == Special::blessing || special_ == Special::double_riichi;
  // The count already includes the tile on offer, so the last discard of the first go-around may
  // be called.
  return first_round_arranged && discards_ < players_;
}

bool RoundPlay::first_go_around(int seat) const {
  // True just during the seat's own first turn, as its second draw or a call by anyone ends it.
  return !any_call_ && seat_state(seat).draws == 1;
}

bool RoundPlay::is_valued(int seat, int kind) const {
  return kind >= FIRST_DRAGON || kind == seat_wind(seat) || kind == round_wind();
}

KeepContext RoundPlay::keep_context(int seat) const {
  KeepContext context;
  for (int kind = EAST; kind < KIND_COUNT; ++kind) {
    context.valued[static_cast<std::size_t>(kind)] = is_valued(seat, kind);
  }
  for (int i = 0; i < revealed_dora_; ++i) {
    const int kind = dora_kind(wall_.dora_indicator(i), setup_.rules.three_player);
    context.dora[static_cast<std::size_t>(kind)] = true;
  }
  return context;
}

// Kinds that every standing riichi has thrown or let pass since it was declared.
std::uint64_t RoundPlay::safe_kinds(int seat) const {
  // Starts with all kinds and keeps those that every riichi allows: if one allows 1 and 5 and
  // another 5 and 9, only 5 is left. Without a riichi nothing is ruled out.
  std::uint64_t safe = ~std::uint64_t{0};
  for (int other = 0; other < players_; ++other) {
    const SeatState& state = seat_state(other);
    if (other != seat && state.riichi != Riichi::none) safe &= state.river | state.passed;
  }
  return safe;
}

bool RoundPlay::threatened(int seat) const {
  for (int other = 0; other < players_; ++other) {
    if (other != seat && seat_state(other).riichi != Riichi::none) return true;
  }
  return false;
}

int RoundPlay::seat_wind(int seat) const {
  // Counts seats from the dealer, who is east: with four players and dealer 2, seat 1 gives (1 - 2
  // + 4) % 4 = 3, the north wind.
  return EAST + relative(setup_.dealer, seat);
}

int RoundPlay::round_wind() const {
  // Four round numbers share a wind, also with three players: 0 to 3 are east, 4 to 7 south.
  return EAST + setup_.round_number / 4;
}

void RoundPlay::emit(EventKind kind, int seat, int value) {
  // The value is stored in 16 bits, so tiles and call indices must be from 0 to 65535.
  result_.round.events.push_back(
      {kind, static_cast<std::uint8_t>(seat), static_cast<std::uint16_t>(value)});
}

}  // namespace loggen
