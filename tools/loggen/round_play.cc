#include "loggen/round_play.h"

#include <algorithm>

#include "loggen/meld_code.h"
#include "loggen/random.h"

namespace loggen {
namespace {

constexpr double TSUMO_CHANCE = 0.055;
constexpr double RIICHI_CHANCE = 0.55;
constexpr double KITA_CHANCE = 0.85;
constexpr double CLOSED_KAN_CHANCE = 0.5;
constexpr double ADDED_KAN_CHANCE = 0.45;
constexpr double OPEN_KAN_CHANCE = 0.12;
constexpr double KEEP_READY_HAND = 0.6;  // a ready hand without riichi throws the drawn tile
constexpr int MIN_WALL_FOR_RIICHI = 4;
constexpr int MAX_KANS = 4;

double pon_chance(bool valued, bool open, bool ready) {
  if (valued) return 0.55;
  if (open) return 0.3;
  return ready ? 0.03 : 0.07;
}

double chi_chance(bool open) {
  return open ? 0.25 : 0.06;
}

}  // namespace

RoundResult play_round(const RoundSetup& setup, Rng& rng) {
  return RoundPlay(setup, rng).run();
}

RoundResult RoundPlay::run() {
  int seat = setup_.dealer;
  bool needs_draw = true;
  while (!over_) {
    if (needs_draw) {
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
    needs_draw = caller < 0;
    seat = needs_draw ? next_seat(seat) : caller;
  }
  return std::move(result_);
}

void RoundPlay::draw_tile(int seat, int tile, bool replacement) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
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
  const SeatState& state = seats_[static_cast<std::size_t>(seat)];
  while (true) {
    const bool arranged = seat == special_seat_ && first_go_around(seat);
    if (arranged && special_ == Special::nine_terminals) {
      abort_round("yao9", {seat});
      return;
    }
    if ((arranged && special_ == Special::blessing) ||
        (state.tenpai && may_win(seat) && rng_.chance(TSUMO_CHANCE))) {
      win_by_tsumo(seat);
      return;
    }
    if (!try_kita(seat) && !try_closed_kan(seat) && !try_added_kan(seat)) break;
    if (over_) return;
  }
  update_tenpai(seat);
}

bool RoundPlay::try_kita(int seat) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  if (!setup_.rules.three_player || state.disconnected || wall_.live_left() == 0 ||
      state.hand.count(NORTH) == 0 || !rng_.chance(KITA_CHANCE)) {
    return false;
  }
  const int tile = state.hand.take(NORTH, 1).front();
  ++state.kita;
  record_call(seat, MeldKind::kita, kita_code(tile));
  draw_tile(seat, wall_.replacement(), true);
  return true;
}

bool RoundPlay::try_closed_kan(int seat) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  const auto kind = state.hand.quad_kind();
  if (!kind || kans_ >= MAX_KANS || wall_.live_left() == 0 || state.disconnected) return false;
  const bool drawn_completes = state.last_drawn >= 0 && kind_of(state.last_drawn) == *kind;
  // A riichi hand may only make a kan of the tile it has just drawn.
  if (state.riichi != Riichi::none && !drawn_completes) return false;
  if (!rng_.chance(special_ == Special::four_kans ? 1.0 : CLOSED_KAN_CHANCE)) return false;
  std::vector<int> tiles = state.hand.take(*kind, 4);
  const int shown = drawn_completes ? state.last_drawn : tiles.back();
  const std::uint32_t m = closed_kan_code(shown);
  state.melds.push_back({MeldKind::closed_kan, std::move(tiles), m});
  ++state.kans;
  ++kans_;
  record_call(seat, MeldKind::closed_kan, m);
  reveal_dora();
  draw_tile(seat, wall_.replacement(), true);
  return true;
}

bool RoundPlay::try_added_kan(int seat) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  if (state.disconnected || kans_ >= MAX_KANS || wall_.live_left() == 0) return false;
  for (Meld& meld : state.melds) {
    const int kind = kind_of(meld.tiles.front());
    if (meld.kind != MeldKind::pon || state.hand.count(kind) == 0) continue;
    if (!rng_.chance(ADDED_KAN_CHANCE)) return false;
    meld.tiles.push_back(state.hand.take(kind, 1).front());
    meld.kind = MeldKind::added_kan;
    meld.m = added_kan_code(meld.m);
    ++state.kans;
    ++kans_;
    ++pending_dora_;
    record_call(seat, MeldKind::added_kan, meld.m);
    draw_tile(seat, wall_.replacement(), true);
    return true;
  }
  return false;
}

int RoundPlay::discard_turn(int seat) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  const bool declared_now = state.riichi == Riichi::declared;
  const int tile = choose_discard(seat);
  state.hand.remove(tile);
  emit(EventKind::discard, seat, tile);
  if (state.riichi == Riichi::accepted) state.ippatsu = false;  // the riichi's turn came round
  ++state.discards;
  ++discards_;
  if (discards_ <= players_) first_discard_kind_[static_cast<std::size_t>(seat)] = kind_of(tile);
  if (resolve_ron(seat, tile)) return tile;
  if (declared_now) {
    state.riichi = Riichi::accepted;
    state.ippatsu = true;
    result_.scores[static_cast<std::size_t>(seat)] -= RIICHI_DEPOSIT;
    ++result_.sticks;
    emit(EventKind::riichi_accepted, seat);
  }
  for (; pending_dora_ > 0; --pending_dora_) reveal_dora();
  check_aborts();
  return tile;
}

int RoundPlay::choose_discard(int seat) {
  const SeatState& state = seats_[static_cast<std::size_t>(seat)];
  const bool drew = state.last_drawn >= 0;
  if (drew && (state.disconnected || state.riichi == Riichi::accepted)) return state.last_drawn;
  if (special_ == Special::four_winds && state.discards == 0) {
    for (const int tile : state.hand.tiles()) {
      if (kind_of(tile) == special_kind_) return tile;
    }
  }
  if (drew && state.tenpai && state.riichi == Riichi::none && rng_.chance(KEEP_READY_HAND)) {
    return state.last_drawn;
  }
  KeepContext context;
  context.valued = valued_kinds(seat);
  context.dora = dora_kinds();
  context.banned_kind = state.banned_kind;
  context.prefer_terminals = special_ == Special::nagashi && seat == special_seat_;
  return least_useful_tile(state.hand, context, rng_);
}

int RoundPlay::offer_call(int discarder, int tile) {
  if (calls_blocked() || wall_.live_left() == 0) return -1;
  const int kind = kind_of(tile);
  for (int step = 1; step < players_; ++step) {
    const int seat = (discarder + step) % players_;
    const SeatState& state = seats_[static_cast<std::size_t>(seat)];
    if (state.riichi != Riichi::none || state.disconnected) continue;
    const int held = state.hand.count(kind);
    if (held == 3 && kans_ < MAX_KANS && rng_.chance(OPEN_KAN_CHANCE)) {
      call_open_kan(seat, discarder, tile);
      return seat;
    }
    if (held >= 2 && rng_.chance(pon_chance(is_valued(seat, kind), state.open, state.tenpai))) {
      call_pon(seat, discarder, tile);
      return seat;
    }
  }
  const int left_of_discarder = next_seat(discarder);
  if (players_ == 4 && try_chi(left_of_discarder, tile)) return left_of_discarder;
  return -1;
}

void RoundPlay::call_open_kan(int seat, int discarder, int tile) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  std::vector<int> tiles = state.hand.take(kind_of(tile), 3);
  tiles.push_back(tile);
  const std::uint32_t m = open_kan_code(tile, relative(seat, discarder));
  state.melds.push_back({MeldKind::open_kan, std::move(tiles), m});
  state.open = true;
  ++state.kans;
  ++kans_;
  ++pending_dora_;
  record_call(seat, MeldKind::open_kan, m);
  draw_tile(seat, wall_.replacement(), true);
  after_draw(seat);
}

void RoundPlay::call_pon(int seat, int discarder, int tile) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  const std::vector<int> held = state.hand.take(kind_of(tile), 2);
  const std::array<int, 3> tiles = {held[0], held[1], tile};
  const std::uint32_t m = pon_code(tiles, tile, relative(seat, discarder));
  state.melds.push_back({MeldKind::pon, {tiles.begin(), tiles.end()}, m});
  record_call(seat, MeldKind::pon, m);
  after_open_call(seat, kind_of(tile));
}

bool RoundPlay::try_chi(int seat, int tile) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  const int kind = kind_of(tile);
  if (state.riichi != Riichi::none || state.disconnected || is_honor(kind)) return false;
  std::vector<int> starts;
  for (int start = kind - 2; start <= kind; ++start) {
    if (start < 0 || !same_suit(start, kind) || !same_suit(start + 2, kind)) continue;
    bool held = true;
    for (int other = start; other < start + 3; ++other) {
      held = held && (other == kind || state.hand.count(other) > 0);
    }
    if (held) starts.push_back(start);
  }
  if (starts.empty() || !rng_.chance(chi_chance(state.open))) return false;
  const int start = rng_.pick(starts);
  std::array<int, 3> tiles{};
  for (int i = 0; i < 3; ++i) {
    const int other = start + i;
    tiles[static_cast<std::size_t>(i)] = other == kind ? tile : state.hand.take(other, 1).front();
  }
  const std::uint32_t m = chi_code(tiles, tile);
  state.melds.push_back({MeldKind::chi, {tiles.begin(), tiles.end()}, m});
  record_call(seat, MeldKind::chi, m);
  after_open_call(seat, kind);
  return true;
}

void RoundPlay::after_open_call(int seat, int called_kind) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  state.open = true;
  state.last_drawn = -1;
  state.banned_kind = called_kind;
  // An open hand gets ready sooner.
  state.tenpai_at = std::max(state.draws, state.tenpai_at - rng_.between(1, 3));
  update_tenpai(seat);
}

void RoundPlay::record_call(int seat, MeldKind kind, std::uint32_t m) {
  auto& calls = result_.round.calls;
  calls.push_back({seat, kind, m});
  emit(EventKind::call, seat, static_cast<int>(calls.size() - 1));
  any_call_ = true;
  for (SeatState& state : seats_) state.ippatsu = false;
}

void RoundPlay::reveal_dora() {
  if (revealed_dora_ == Wall::MAX_INDICATORS) return;
  emit(EventKind::dora, 0, wall_.dora_indicator(revealed_dora_));
  ++revealed_dora_;
}

void RoundPlay::update_tenpai(int seat) {
  SeatState& state = seats_[static_cast<std::size_t>(seat)];
  if (state.tenpai || state.draws < state.tenpai_at || !may_be_ready(seat)) return;
  state.tenpai = true;
  if (state.open || state.riichi != Riichi::none || state.disconnected) return;
  if (result_.scores[static_cast<std::size_t>(seat)] < RIICHI_DEPOSIT ||
      wall_.live_left() < MIN_WALL_FOR_RIICHI) {
    return;
  }
  if (!rng_.chance(special_ == Special::four_riichi ? 1.0 : RIICHI_CHANCE)) return;
  state.riichi = Riichi::declared;
  state.double_riichi = first_go_around(seat);
  emit(EventKind::riichi_declared, seat);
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
  if (kans_ == MAX_KANS && kan_seats > 1) abort_round("kan4", {});
}

bool RoundPlay::may_be_ready(int seat) const {
  return seat != setup_.dealer || setup_.dealer_may_continue;
}

bool RoundPlay::may_win(int seat) const {
  return may_be_ready(seat) && !seats_[static_cast<std::size_t>(seat)].disconnected &&
         special_ != Special::four_riichi;
}

bool RoundPlay::calls_blocked() const {
  if (special_ == Special::four_riichi) return true;
  const bool first_round_arranged = special_ == Special::four_winds ||
                                    special_ == Special::nine_terminals ||
                                    special_ == Special::blessing;
  return first_round_arranged && discards_ < players_;
}

bool RoundPlay::first_go_around(int seat) const {
  return !any_call_ && seats_[static_cast<std::size_t>(seat)].draws == 1;
}

bool RoundPlay::is_valued(int seat, int kind) const {
  return kind >= FIRST_DRAGON || kind == seat_wind(seat) || kind == round_wind();
}

std::array<bool, KIND_COUNT> RoundPlay::valued_kinds(int seat) const {
  std::array<bool, KIND_COUNT> valued{};
  for (int kind = EAST; kind < KIND_COUNT; ++kind) {
    valued[static_cast<std::size_t>(kind)] = is_valued(seat, kind);
  }
  return valued;
}

std::array<bool, KIND_COUNT> RoundPlay::dora_kinds() const {
  std::array<bool, KIND_COUNT> dora{};
  for (int i = 0; i < revealed_dora_; ++i) {
    dora[static_cast<std::size_t>(dora_kind(wall_.dora_indicator(i), setup_.rules.three_player))] =
        true;
  }
  return dora;
}

int RoundPlay::seat_wind(int seat) const {
  return EAST + relative(setup_.dealer, seat);
}

int RoundPlay::round_wind() const {
  return EAST + setup_.round_number / 4;
}

void RoundPlay::emit(EventKind kind, int seat, int value) {
  result_.round.events.push_back(
      {kind, static_cast<std::uint8_t>(seat), static_cast<std::uint16_t>(value)});
}

}  // namespace loggen
