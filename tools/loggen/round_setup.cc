// Setting a round up: the rare event it is to show, the wall, the deal.
#include <algorithm>
#include <array>

#include "loggen/planted_hands.h"
#include "loggen/random.h"
#include "loggen/round_play.h"
#include "loggen/scoring.h"

namespace loggen {
namespace {

// How many rounds in 10000 have each rare event arranged, by player count. Some come about
// only if the round gets there (nagashi needs an exhaustive draw, reach4 four ready hands),
// and all are somewhat more frequent than at the tables, so that a few hundred games show
// each of them.
struct SpecialWeight {
  Special special;
  int four_players, three_players;
};
constexpr std::array<SpecialWeight, 10> SPECIAL_WEIGHTS = {{{Special::nine_terminals, 100, 100},
                                                            {Special::four_winds, 50, 0},
                                                            {Special::four_riichi, 60, 0},
                                                            {Special::four_kans, 40, 40},
                                                            {Special::double_ron, 90, 90},
                                                            {Special::triple_ron, 50, 0},
                                                            {Special::nagashi, 350, 350},
                                                            {Special::blessing, 10, 10},
                                                            {Special::double_riichi, 60, 60},
                                                            {Special::disconnect, 200, 200}}};
constexpr int SPECIAL_SCALE = 10000;

constexpr std::size_t TYPICAL_EVENTS = 160;
constexpr std::size_t NINE_KINDS = 9;
constexpr std::size_t HAND_SIZE = 13;

bool ends_in_abortive_draw(Special special) {
  return special == Special::nine_terminals || special == Special::four_winds ||
         special == Special::four_riichi || special == Special::four_kans ||
         special == Special::triple_ron;
}

std::vector<int> terminal_and_honour_kinds(bool three_player) {
  std::vector<int> kinds = kinds_in_set(three_player);
  std::erase_if(kinds, [](int kind) { return !is_terminal_or_honor(kind); });
  return kinds;
}

}  // namespace

RoundPlay::RoundPlay(const RoundSetup& setup, Rng& rng)
    : setup_(setup),
      rng_(rng),
      players_(setup.rules.three_player ? 3 : 4),
      wall_(setup.rules.three_player, rng) {
  choose_special();
  plant_special_tiles();
  deal();
}

void RoundPlay::choose_special() {
  std::array<int, SPECIAL_WEIGHTS.size() + 1> weights{};
  int arranged = 0;
  for (std::size_t i = 0; i < SPECIAL_WEIGHTS.size(); ++i) {
    weights[i] = players_ == 4 ? SPECIAL_WEIGHTS[i].four_players : SPECIAL_WEIGHTS[i].three_players;
    arranged += weights[i];
  }
  weights.back() = SPECIAL_SCALE - arranged;
  const auto pick = static_cast<std::size_t>(rng_.weighted(weights));
  if (pick == SPECIAL_WEIGHTS.size()) return;
  const Special special = SPECIAL_WEIGHTS[pick].special;
  special_seat_ = rng_.below(players_);
  special_kind_ = EAST + rng_.below(4);
  if (ends_in_abortive_draw(special) && !setup_.dealer_may_continue) return;
  // A dealer who may not keep the deal needs its own turns to stay not ready at the end.
  const bool needs_dealer_turns = special == Special::blessing || special == Special::disconnect ||
                                  special == Special::nagashi || special == Special::double_riichi;
  if (needs_dealer_turns && dealer_held_back(special_seat_)) return;
  if (special == Special::four_riichi &&
      std::any_of(setup_.scores.begin(), setup_.scores.begin() + players_,
                  [](int score) { return score < RIICHI_DEPOSIT; })) {
    return;
  }
  // The dealer throws the tile that the others are dealt ready on, before anyone draws.
  if (special == Special::double_ron || special == Special::triple_ron) {
    special_seat_ = setup_.dealer;
  }
  special_ = special;
}

void RoundPlay::plant_special_tiles() {
  bool planted = true;
  if (special_ == Special::nine_terminals) {
    std::vector<int> kinds = terminal_and_honour_kinds(setup_.rules.three_player);
    rng_.shuffle(kinds);
    for (std::size_t i = 0; i < NINE_KINDS; ++i) wall_.plant(special_seat_, kinds[i], 1);
  } else if (special_ == Special::four_winds) {
    for (int seat = 0; seat < players_; ++seat) wall_.plant(seat, special_kind_, 1);
  } else if (special_ == Special::four_kans) {
    std::vector<int> kinds = kinds_in_set(setup_.rules.three_player);
    rng_.shuffle(kinds);
    const int other = (special_seat_ + rng_.between(1, players_ - 1)) % players_;
    const std::array<int, 4> owners = {special_seat_, special_seat_, other, other};
    for (std::size_t i = 0; i < owners.size(); ++i) wall_.plant(owners[i], kinds[i], 4);
  } else if (special_ == Special::double_ron || special_ == Special::triple_ron) {
    planted = plant_multiple_ron();
  } else if (special_ == Special::blessing) {
    planted = plant_blessing();
  } else if (special_ == Special::nagashi) {
    plant_nagashi();
  } else if (special_ == Special::four_riichi) {
    planted = plant_four_riichi();
  } else if (special_ == Special::double_riichi) {
    planted = plant_ready_hand();
  }
  if (!planted) special_ = Special::none;
}

// Two or three seats dealt ready hands that the dealer's first discard completes.
bool RoundPlay::plant_multiple_ron() {
  const std::size_t wanted = special_ == Special::double_ron ? 2 : 3;
  std::vector<int> winners;
  for (int seat = 0; seat < players_; ++seat) {
    if (seat != setup_.dealer) winners.push_back(seat);
  }
  rng_.shuffle(winners);
  if (winners.size() < wanted) return false;
  winners.resize(wanted);
  TileBudget budget(setup_.rules.three_player);
  // The dealer's copy of the tile that the winners wait on.
  special_kind_ = *budget.take_any(kinds_in_set(setup_.rules.three_player), rng_);
  for (const int seat : winners) {
    auto hand = ready_hand_on(special_kind_, budget, rng_);
    if (!hand) return false;
    rng_.shuffle(*hand);
    if (!wall_.plant_hand(seat, *hand)) return false;
  }
  wall_.plant(setup_.dealer, special_kind_, 1);
  return true;
}

// A hand that the seat's first draw completes.
bool RoundPlay::plant_blessing() {
  TileBudget budget(setup_.rules.three_player);
  auto hand = complete_hand(budget, rng_);
  if (!hand) return false;
  rng_.shuffle(*hand);
  const int drawn = hand->back();
  hand->pop_back();
  return wall_.plant_hand(special_seat_, *hand) &&
         wall_.plant_draw(relative(setup_.dealer, special_seat_), drawn);
}

bool RoundPlay::plant_ready_hand() {
  TileBudget budget(setup_.rules.three_player);
  const int wait = rng_.pick(kinds_in_set(setup_.rules.three_player));
  auto hand = ready_hand_on(wait, budget, rng_);
  if (!hand) return false;
  rng_.shuffle(*hand);
  return wall_.plant_hand(special_seat_, *hand);
}

// Hands one or two tiles from ready for every seat: a complete hand less two tiles, plus one.
bool RoundPlay::plant_four_riichi() {
  TileBudget budget(setup_.rules.three_player);
  for (int seat = 0; seat < players_; ++seat) {
    auto hand = complete_hand(budget, rng_);
    if (!hand) return false;
    rng_.shuffle(*hand);
    hand->resize(hand->size() - 2);
    const auto added = budget.take_any(kinds_in_set(setup_.rules.three_player), rng_);
    if (!added) return false;
    hand->push_back(*added);
    rng_.shuffle(*hand);
    if (!wall_.plant_hand(seat, *hand)) return false;
  }
  return true;
}

// Terminals and honours dealt to the seat and laid where its draws come from, calls being
// blocked for the round, so that it can throw nothing else.
void RoundPlay::plant_nagashi() {
  const std::vector<int> kinds = terminal_and_honour_kinds(setup_.rules.three_player);
  TileBudget budget(setup_.rules.three_player);
  std::vector<int> dealt;
  while (dealt.size() < HAND_SIZE) dealt.push_back(*budget.take_any(kinds, rng_));
  wall_.plant_hand(special_seat_, dealt);
  for (int nth = relative(setup_.dealer, special_seat_); nth < wall_.live_left(); nth += players_) {
    const auto kind = budget.take_any(kinds, rng_);
    if (!kind || !wall_.plant_draw(nth, *kind)) break;
  }
}

void RoundPlay::deal() {
  Round& round = result_.round;
  round.dealer = setup_.dealer;
  round.round_number = setup_.round_number;
  round.honba = setup_.honba;
  round.sticks = setup_.sticks;
  round.scores = setup_.scores;
  round.dice = {rng_.below(6), rng_.below(6)};
  round.dora_indicator = wall_.dora_indicator(0);
  for (int seat = 0; seat < players_; ++seat) {
    round.dealt[static_cast<std::size_t>(seat)] = wall_.dealt(seat);
    for (const int tile : round.dealt[static_cast<std::size_t>(seat)]) {
      seat_state(seat).hand.add(tile);
    }
    settle_hand(seat);
  }
  if (special_ == Special::disconnect) {
    SeatState& state = seat_state(special_seat_);
    state.disconnect_at = rng_.between(1, 10);
    state.reconnect_at = state.disconnect_at + rng_.between(2, 8);
  }
  result_.scores = setup_.scores;
  result_.sticks = setup_.sticks;
  round.events.reserve(TYPICAL_EVENTS);
}

}  // namespace loggen
