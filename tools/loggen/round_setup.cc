// Setting a round up: the rare event it is to show, the wall, the deal.
#include <algorithm>
#include <array>

#include "loggen/random.h"
#include "loggen/round_play.h"
#include "loggen/scoring.h"

namespace loggen {
namespace {

// How many rounds in 10000 have each rare event arranged, by player count. Some come about
// only if the round gets there (nagashi needs an exhaustive draw, ron3 a ron), and all are
// somewhat more frequent than at the tables, so that a few hundred games show each of them.
struct SpecialWeight {
  Special special;
  int four_players, three_players;
};
constexpr std::array<SpecialWeight, 9> SPECIAL_WEIGHTS = {{{Special::nine_terminals, 100, 100},
                                                           {Special::four_winds, 50, 0},
                                                           {Special::four_riichi, 45, 0},
                                                           {Special::four_kans, 25, 25},
                                                           {Special::double_ron, 90, 90},
                                                           {Special::triple_ron, 50, 0},
                                                           {Special::nagashi, 200, 200},
                                                           {Special::blessing, 10, 10},
                                                           {Special::disconnect, 200, 200}}};
constexpr int SPECIAL_SCALE = 10000;

constexpr double DOUBLE_RIICHI_HAND = 0.004;  // ready on the first draw
constexpr std::size_t TYPICAL_EVENTS = 160;
constexpr std::size_t NINE_KINDS = 9;

bool ends_in_abortive_draw(Special special) {
  return special == Special::nine_terminals || special == Special::four_winds ||
         special == Special::four_riichi || special == Special::four_kans ||
         special == Special::triple_ron;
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
  if (special == Special::blessing && !may_be_ready(special_seat_)) return;
  if (special == Special::four_riichi &&
      std::any_of(setup_.scores.begin(), setup_.scores.end(),
                  [](int score) { return score < RIICHI_DEPOSIT; })) {
    return;
  }
  special_ = special;
}

void RoundPlay::plant_special_tiles() {
  if (special_ == Special::nine_terminals) {
    std::vector<int> kinds;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
      if (is_terminal_or_honor(kind)) kinds.push_back(kind);
    }
    rng_.shuffle(kinds);
    for (std::size_t i = 0; i < NINE_KINDS; ++i) wall_.plant(special_seat_, kinds[i], 1);
  } else if (special_ == Special::four_winds) {
    for (int seat = 0; seat < players_; ++seat) wall_.plant(seat, special_kind_, 1);
  } else if (special_ == Special::four_kans) {
    std::vector<int> kinds;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
      if (in_tile_set(kind * 4, setup_.rules.three_player)) kinds.push_back(kind);
    }
    rng_.shuffle(kinds);
    const int other = (special_seat_ + rng_.between(1, players_ - 1)) % players_;
    const std::array<int, 4> owners = {special_seat_, special_seat_, other, other};
    for (std::size_t i = 0; i < owners.size(); ++i) wall_.plant(owners[i], kinds[i], 4);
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
    SeatState& state = seats_[static_cast<std::size_t>(seat)];
    round.dealt[static_cast<std::size_t>(seat)] = wall_.dealt(seat);
    for (const int tile : round.dealt[static_cast<std::size_t>(seat)]) state.hand.add(tile);
    state.tenpai_at = special_ == Special::four_riichi  ? rng_.between(3, 9)
                      : rng_.chance(DOUBLE_RIICHI_HAND) ? 1
                                                        : rng_.between(7, 22);
  }
  if (special_ == Special::disconnect) {
    SeatState& state = seats_[static_cast<std::size_t>(special_seat_)];
    state.disconnect_at = rng_.between(1, 10);
    state.reconnect_at = state.disconnect_at + rng_.between(2, 8);
  }
  result_.scores = setup_.scores;
  result_.sticks = setup_.sticks;
  round.events.reserve(TYPICAL_EVENTS);
}

}  // namespace loggen
