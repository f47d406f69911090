// Calls on a discard: who takes the tile, and the melds they make.
#include "loggen/meld_code.h"
#include "loggen/random.h"
#include "loggen/round_play.h"

namespace loggen {
namespace {

// Chances that a seat makes a call it wants: one that brings its hand closer to ready and
// leaves it a way to a yaku.
constexpr double VALUED_PON_CHANCE = 0.9;
constexpr double PON_CHANCE = 0.45;
constexpr double CHI_CHANCE = 0.35;
constexpr double OPEN_KAN_CHANCE = 0.3;

}  // namespace

// Returns the seat that took the tile, or -1 when it goes unclaimed; run() then skips or makes the
// next draw accordingly. The loop stops at the first pon or kan in turn order from the discarder,
// so later seats are not asked.
int RoundPlay::offer_call(int discarder, int tile) {
  if (calls_blocked() || wall_.live_left() == 0) return -1;
  const int kind = kind_of(tile);
  int caller = -1;
  // A pon or kan goes before a chi, whoever's turn is next.
  for (int step = 1; step < players_ && caller < 0; ++step) {
    const int seat = (discarder + step) % players_;
    if (wants_open_kan(seat, kind)) {
      call_open_kan(seat, discarder, tile);
      caller = seat;
    } else if (wants_pon(seat, kind)) {
      call_pon(seat, discarder, tile);
      caller = seat;
    }
  }
  // Only the seat right after the discarder may chi, and a three-player round has none.
  if (caller < 0 && players_ == 4) {
    const int left_of_discarder = next_seat(discarder);
    if (const auto start = chi_start(left_of_discarder, tile)) {
      call_chi(left_of_discarder, *start, tile);
      caller = left_of_discarder;
    }
  }
  if (caller >= 0) seat_state(discarder).river_of_terminals = false;  // no nagashi then
  return caller;
}

// A riichi hand may not change, a disconnected seat makes no decisions, and a dealer who is
// holding back must not move closer to ready.
bool RoundPlay::may_call(int seat) const {
  const SeatState& state = seat_state(seat);
  return state.riichi == Riichi::none && !state.disconnected && !holding_back(seat);
}

bool RoundPlay::wants_open_kan(int seat, int kind) {
  const SeatState& state = seat_state(seat);
  if (!may_call(seat) || state.hand.count(kind) != 3 || kans_ >= MAX_KANS) return false;
  // The shanten may stay equal here, while wants_pon asks for a drop: at 2 before the call, a kan
  // that leaves 2 passes but a pon that leaves 2 does not.
  if (shanten_without(state.hand.counts(), {kind, kind, kind}, state.calls + 1) > state.shanten) {
    return false;
  }
  // The yaku test sees the hand as it would be after the kan, with three tiles out of the
  // concealed counts and four in the called ones. Both are copies, so a refusal leaves the seat as
  // it was.
  KindCounts concealed = state.hand.counts();
  concealed[static_cast<std::size_t>(kind)] = 0;
  KindCounts called = called_kinds(seat);
  called[static_cast<std::size_t>(kind)] += 4;
  return has_yaku_path(concealed, called, keep_context(seat).valued, setup_.rules.open_tanyao) &&
         rng_.chance(OPEN_KAN_CHANCE);
}

bool RoundPlay::wants_pon(int seat, int kind) {
  const SeatState& state = seat_state(seat);
  if (!may_call(seat) || state.hand.count(kind) < 2) return false;
  if (shanten_without(state.hand.counts(), {kind, kind}, state.calls + 1) >= state.shanten) {
    return false;
  }
  KindCounts concealed = state.hand.counts();
  concealed[static_cast<std::size_t>(kind)] -= 2;
  KindCounts called = called_kinds(seat);
  called[static_cast<std::size_t>(kind)] += 3;
  return has_yaku_path(concealed, called, keep_context(seat).valued, setup_.rules.open_tanyao) &&
         rng_.chance(is_valued(seat, kind) ? VALUED_PON_CHANCE : PON_CHANCE);
}

// The lowest kind of the run that the seat would make with the tile, if it wants a chi.
std::optional<int> RoundPlay::chi_start(int seat, int tile) {
  const SeatState& state = seat_state(seat);
  const int kind = kind_of(tile);
  if (!may_call(seat) || is_honor(kind)) return std::nullopt;
  std::optional<int> best_start;
  int best = state.shanten;  // a chi has to bring the hand closer
  // The run can start two below the tile, one below it or on it. For kind 9, the lowest of the
  // second suit, starts 7 and 8 fall in the first suit and are skipped, which leaves 9 to 11.
  for (int start = kind - 2; start <= kind; ++start) {
    if (start < 0 || !same_suit(start, kind) || !same_suit(start + 2, kind)) continue;
    int others[2] = {}, held = 0;
    for (int other = start; other < start + 3; ++other) {
      if (other != kind && state.hand.count(other) > 0) others[held++] = other;
    }
    if (held < 2) continue;
    const int after = shanten_without(state.hand.counts(), {others[0], others[1]}, state.calls + 1);
    if (after >= best) continue;
    KindCounts concealed = state.hand.counts();
    --concealed[static_cast<std::size_t>(others[0])];
    --concealed[static_cast<std::size_t>(others[1])];
    KindCounts called = called_kinds(seat);
    for (int other = start; other < start + 3; ++other) ++called[static_cast<std::size_t>(other)];
    if (!has_yaku_path(concealed, called, keep_context(seat).valued, setup_.rules.open_tanyao)) {
      continue;
    }
    // The bar drops only after the yaku test, so a run with no way to a yaku cannot shut out a
    // later one that has it. On equal shanten the lowest start stays.
    best = after;
    best_start = start;
  }
  if (best_start && rng_.chance(CHI_CHANCE)) return best_start;
  return std::nullopt;
}

// after_open_call is not used here because draw_tile sets last_drawn and clears the ban itself.
// after_draw may then win or make another kan, so the round can be over when this returns.
void RoundPlay::call_open_kan(int seat, int discarder, int tile) {
  SeatState& state = seat_state(seat);
  std::vector<int> tiles = state.hand.take(kind_of(tile), 3);
  tiles.push_back(tile);
  const std::uint32_t m = open_kan_code(tile, from_bits(seat, discarder));
  state.melds.push_back({MeldKind::open_kan, std::move(tiles), m});
  state.open = true;
  ++state.calls;
  ++state.kans;
  ++kans_;
  ++pending_dora_;
  record_call(seat, MeldKind::open_kan, m);
  draw_tile(seat, wall_.replacement(), true);
  after_draw(seat);
}

void RoundPlay::call_pon(int seat, int discarder, int tile) {
  SeatState& state = seat_state(seat);
  const std::vector<int> held = state.hand.take(kind_of(tile), 2);
  const std::array<int, 3> tiles = {held[0], held[1], tile};
  const std::uint32_t m = pon_code(tiles, tile, from_bits(seat, discarder));
  state.melds.push_back({MeldKind::pon, {tiles.begin(), tiles.end()}, m});
  record_call(seat, MeldKind::pon, m);
  after_open_call(seat, kind_of(tile));
}

void RoundPlay::call_chi(int seat, int start, int tile) {
  SeatState& state = seat_state(seat);
  const int kind = kind_of(tile);
  std::array<int, 3> tiles{};
  for (int i = 0; i < 3; ++i) {
    const int other = start + i;
    // The claimed tile goes in its own place in the run: with start 3 and a claimed kind 4, kinds
    // 3 and 5 come from the hand and the tile sits in the middle.
    tiles[static_cast<std::size_t>(i)] = other == kind ? tile : state.hand.take(other, 1).front();
  }
  const std::uint32_t m = chi_code(tiles, tile);
  state.melds.push_back({MeldKind::chi, {tiles.begin(), tiles.end()}, m});
  record_call(seat, MeldKind::chi, m);
  after_open_call(seat, kind);
}

// No draw follows a pon or chi, so last_drawn is cleared lest an old tile pass for a fresh one.
// The ban on the called kind holds for the coming discard and ends with the seat's next draw.
void RoundPlay::after_open_call(int seat, int called_kind) {
  SeatState& state = seat_state(seat);
  state.open = true;
  ++state.calls;
  state.last_drawn = -1;
  state.banned_kind = called_kind;
}

KindCounts RoundPlay::called_kinds(int seat) const {
  KindCounts called{};
  for (const Meld& meld : seat_state(seat).melds) {
    // A north set aside is not a set, so it must not count in the yaku tests or in off_plan_kinds.
    if (meld.kind == MeldKind::kita) continue;
    for (const int tile : meld.tiles) ++called[static_cast<std::size_t>(kind_of(tile))];
  }
  return called;
}

}  // namespace loggen
