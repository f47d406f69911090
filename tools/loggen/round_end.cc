/*
 * Closes a round with a win, an exhaustive draw or an abortive one, and writes the outcome into
 * result_. For a win, situation_of gathers the facts, choose_win_kind rolls how big it is,
 * make_win_hand turns both into a value, and add_win settles the points. The same situation_of
 * also feeds the yaku test that allows the win, so test and payment see the same hand. Each ending
 * sets over_, which stops the turn loop, and decides whether the dealer continues.
 */
#include <algorithm>

#include "loggen/random.h"
#include "loggen/round_play.h"

namespace loggen {
namespace {

// Out of 10000 wins; counted yakuman only for closed hands.
constexpr int DOUBLE_YAKUMAN_IN = 40;
// The limits are cumulative over one roll: 0 to 39 is a double yakuman, 40 to 114 a yakuman and
// 115 to 164 a counted one, which makes 40, 75 and 50 wins in 10000.
constexpr int YAKUMAN_IN = 115;
constexpr int COUNTED_YAKUMAN_IN = 165;

// Each indicator is counted by itself, so two that point to the same kind count its tiles twice:
// three such tiles give 6.
int dora_count(const std::vector<int>& tiles, const std::vector<int>& indicators,
               bool three_player) {
  int count = 0;
  for (const int indicator : indicators) {
    const int kind = dora_kind(indicator, three_player);
    count += static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [&](int tile) { return kind_of(tile) == kind; }));
  }
  return count;
}

}  // namespace

// Passing the seat as its own payer is what marks a tsumo in add_win and situation_of. The source
// is then ignored, and the winning tile is already in the hand.
void RoundPlay::win_by_tsumo(int seat) {
  add_win(seat, seat, seat_state(seat).last_drawn, RonOn::discard, setup_.honba, result_.sticks);
  result_.dealer_continues = seat == setup_.dealer;
  over_ = true;
}

bool RoundPlay::can_ron(int seat, int from, int tile, RonOn source) const {
  const SeatState& state = seat_state(seat);
  const bool waiting = (state.waits & kind_bit(kind_of(tile))) != 0;
  // One thrown kind among the waits bars ron on all of them: a hand waiting on kinds 3 and 6 that
  // has thrown 3 cannot take a 6.
  const bool furiten = (state.waits & state.river) != 0;
  return seat != from && waiting && !furiten && may_win(seat) &&
         has_yaku(situation_of(seat, from, tile, source));
}

// True means that the round is over, by a win or by the abort for three winners, and the caller
// must not go on with its turn. False leaves the state untouched.
bool RoundPlay::resolve_ron(int from, int tile, RonOn source) {
  std::vector<int> winners;  // in turn order from the discarder
  for (int step = 1; step < players_; ++step) {
    const int seat = (from + step) % players_;
    if (can_ron(seat, from, tile, source)) winners.push_back(seat);
  }
  if (winners.empty()) return false;
  if (winners.size() > 2) {
    if (setup_.dealer_may_continue) {
      abort_round("ron3", winners);
      return true;
    }
    winners.resize(2);  // an abortive draw would keep the dealer
  }
  // The winner nearest the discarder's right takes the honba and the deposits.
  add_win(winners.front(), from, tile, source, setup_.honba, result_.sticks);
  // The first win has already changed the scores, so this one starts from the new sc_before. It
  // gets no honba or sticks, which would otherwise be paid twice.
  if (winners.size() == 2) add_win(winners.back(), from, tile, source, 0, 0);
  result_.dealer_continues =
      std::find(winners.begin(), winners.end(), setup_.dealer) != winners.end();
  over_ = true;
  return true;
}

void RoundPlay::add_win(int seat, int from, int winning_tile, RonOn source, int honba, int sticks) {
  const SeatState& state = seat_state(seat);
  const WinSituation situation = situation_of(seat, from, winning_tile, source);
  const WinHand hand = make_win_hand(situation, choose_win_kind(situation), rng_);
  const bool tsumo = seat == from;
  const Settlement settlement =
      tsumo ? settle_tsumo(hand.value, players_, setup_.dealer, seat, honba, sticks)
            : settle_ron(hand.value, seat == setup_.dealer, seat, from, honba, sticks);

  Win win;
  win.who = seat;
  win.from_who = from;
  win.fu = hand.fu;
  win.points = settlement.points;
  win.limit = hand.value.limit;
  win.yaku = hand.yaku;
  win.yakuman = hand.yakuman;
  win.sc_change = settlement.change;
  win.sc_before = result_.scores;
  win.honba = honba;
  win.sticks = sticks;
  win.hand = state.hand.sorted();
  if (!tsumo) {
    // A ron tile was never added to the winner's hand, so it is put in here at its sorted place; a
    // tsumo tile came in with the draw.
    win.hand.insert(std::upper_bound(win.hand.begin(), win.hand.end(), winning_tile), winning_tile);
  }
  for (const Meld& meld : state.melds) win.melds.push_back(meld.m);
  win.winning_tile = winning_tile;
  for (int i = 0; i < revealed_dora_; ++i) {
    win.dora_indicators.push_back(wall_.dora_indicator(i));
    if (situation.riichi) win.ura_indicators.push_back(wall_.ura_indicator(i));
  }

  // This has to follow the copy into sc_before, which holds the scores before the payment.
  for (std::size_t i = 0; i < result_.scores.size(); ++i) result_.scores[i] += win.sc_change[i];
  result_.sticks -= sticks;
  result_.round.wins.push_back(std::move(win));
}

WinSituation RoundPlay::situation_of(int seat, int from, int winning_tile, RonOn source) const {
  const SeatState& state = seat_state(seat);
  WinSituation situation;
  situation.dealer = seat == setup_.dealer;
  situation.tsumo = seat == from;
  situation.closed = !state.open;
  situation.riichi = state.riichi == Riichi::accepted;
  situation.double_riichi = situation.riichi && state.double_riichi;
  situation.ippatsu = situation.riichi && state.ippatsu;
  situation.rinshan = situation.tsumo && state.replacement_draw;
  situation.robbed_kan = !situation.tsumo && source == RonOn::added_kan;
  situation.last_tile = wall_.live_left() == 0 && !situation.rinshan && !situation.robbed_kan;
  situation.first_draw = situation.tsumo && first_go_around(seat);
  situation.seat_wind = seat_wind(seat);
  situation.round_wind = round_wind();
  situation.kans = state.kans;
  situation.open_tanyao = setup_.rules.open_tanyao;
  situation.calls = state.calls;
  situation.concealed = state.hand.counts();
  // Ron adds the tile to the concealed counts here and to the tile list below. Both are needed:
  // the counts give the shape, the list the dora and red fives.
  if (!situation.tsumo) ++situation.concealed[static_cast<std::size_t>(kind_of(winning_tile))];

  std::vector<int> tiles = state.hand.sorted();
  if (!situation.tsumo) tiles.push_back(winning_tile);
  for (const Meld& meld : state.melds) {
    // Norths set aside are no called sets; their dora come from state.kita instead.
    if (meld.kind == MeldKind::kita) continue;
    situation.has_chi = situation.has_chi || meld.kind == MeldKind::chi;
    for (const int tile : meld.tiles) {
      tiles.push_back(tile);
      ++situation.called[static_cast<std::size_t>(kind_of(tile))];
    }
  }
  std::vector<int> dora, ura;
  for (int i = 0; i < revealed_dora_; ++i) {
    dora.push_back(wall_.dora_indicator(i));
    ura.push_back(wall_.ura_indicator(i));
  }
  const bool three_player = setup_.rules.three_player;
  // Each 北 set aside counts as one dora.
  situation.dora = dora_count(tiles, dora, three_player) + state.kita;
  if (setup_.rules.red_fives) {
    situation.aka = static_cast<int>(std::count_if(tiles.begin(), tiles.end(), is_red_five));
  }
  if (situation.riichi) situation.ura = dora_count(tiles, ura, three_player);
  return situation;
}

WinKind RoundPlay::choose_win_kind(const WinSituation& situation) {
  const int roll = rng_.below(10000);
  if (roll < DOUBLE_YAKUMAN_IN) return WinKind::double_yakuman;
  if (roll < YAKUMAN_IN) return WinKind::yakuman;
  // An open hand that rolls 115 to 164 falls through to an ordinary win.
  if (roll < COUNTED_YAKUMAN_IN && situation.closed) return WinKind::counted_yakuman;
  return WinKind::ordinary;
}

void RoundPlay::exhaustive_draw() {
  Draw draw;
  std::array<bool, 4> ready{};
  std::array<int, 4> nagashi{};
  bool any_nagashi = false;
  for (int seat = 0; seat < players_; ++seat) {
    const SeatState& state = seat_state(seat);
    ready[static_cast<std::size_t>(seat)] = state.shanten == 0;
    // river_of_terminals starts out true, so a seat that has thrown nothing must be ruled out by
    // its discard count.
    if (state.discards == 0 || !state.river_of_terminals) continue;
    any_nagashi = true;
    const auto paid = nagashi_payments(players_, setup_.dealer, seat);
    // Payments add up when more than one seat has nagashi, and they replace the noten payments
    // altogether.
    for (std::size_t i = 0; i < nagashi.size(); ++i) nagashi[i] += paid[i];
  }
  if (any_nagashi) {
    draw.abortive = true;  // its type= attribute makes it one for the reader
    draw.type = "nm";
    draw.sc_change = nagashi;
  } else {
    draw.sc_change = noten_payments(players_, ready);
  }
  draw.sc_before = result_.scores;
  draw.honba = setup_.honba;
  draw.sticks = result_.sticks;
  for (int seat = 0; seat < players_; ++seat) {
    if (!ready[static_cast<std::size_t>(seat)]) continue;
    draw.shown[static_cast<std::size_t>(seat)] = true;
    draw.hands[static_cast<std::size_t>(seat)] = seat_state(seat).hand.sorted();
  }
  for (std::size_t i = 0; i < result_.scores.size(); ++i) result_.scores[i] += draw.sc_change[i];
  result_.round.draw = std::move(draw);
  result_.drawn = true;
  // The dealer stays on when ready, even if the points went by nagashi. The sticks remain in
  // result_ for whoever wins later.
  result_.dealer_continues = ready[static_cast<std::size_t>(setup_.dealer)];
  over_ = true;
}

// No points move, and the dealer always continues. For that reason resolve_ron and check_aborts
// look at dealer_may_continue before they call this.
void RoundPlay::abort_round(const std::string& type, const std::vector<int>& shown_seats) {
  Draw draw;
  draw.abortive = true;
  draw.type = type;
  draw.sc_before = result_.scores;
  draw.honba = setup_.honba;
  draw.sticks = result_.sticks;
  for (const int seat : shown_seats) {
    draw.shown[static_cast<std::size_t>(seat)] = true;
    draw.hands[static_cast<std::size_t>(seat)] = seat_state(seat).hand.sorted();
  }
  result_.round.draw = std::move(draw);
  result_.drawn = true;
  result_.dealer_continues = true;
  over_ = true;
}

}  // namespace loggen
