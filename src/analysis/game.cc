#include "analysis/game.h"

#include <algorithm>
#include <bit>

#include "analysis/wait_shape.h"
#include "gamelog/records.h"
#include "overall/header.h"
#include "replay/game.h"
#include "replay/shanten.h"

namespace analysis {
namespace {

using replay::Event;
using replay::EventKind;
using replay::Replay;
using replay::SeatState;

constexpr int TENPAI = 0;
constexpr int NO_KIND = -1;

// The player's calls that the figures count: those that took another player's discard.
bool takes_discard(replay::MeldKind kind) {
  return kind == replay::MeldKind::chi || kind == replay::MeldKind::pon ||
         kind == replay::MeldKind::open_kan;
}

// Follows one game's rounds from the player's seat and counts into `c`. Shanten is worked
// out only where a figure needs it: the starting hand, the hand after each of the player's
// discards, and after the player's kan or north that another player wins on.
class PlayerWatch {
 public:
  PlayerWatch(int player, Counters& counters) : me_(player), c_(counters) {}

  void operator()(const Event& event, const Replay& replay) {
    switch (event.kind) {
      case EventKind::round_start:
        return round_start(replay);
      case EventKind::draw:
        if (event.seat == me_) round_.drawn_kind = replay::kind_of(event.tile);
        return;
      case EventKind::discard:
        if (event.seat == me_) discard(event, replay);
        return;
      case EventKind::call:
        if (event.seat == me_) call(event);
        return;
      case EventKind::win:
        if (event.seat == me_) return own_win();
        if (event.from_seat == me_) deal_in(event, replay);
        return;
      default:
        return;
    }
  }

 private:
  // The player's riichi of this round, measured at its declaration tile.
  struct Riichi {
    bool good_shape = false;
    bool chasing = false;
  };

  void round_start(const Replay& replay) {
    round_ = {};
    ++c_.rounds;
    const int shanten = shanten_of(replay.seat(me_));
    // A shanten above MAX_STARTING_SHANTEN goes into the last bucket, which keeps the index in
    // range; the sum below takes the unclamped value.
    ++c_.starting_shanten[std::min(shanten, MAX_STARTING_SHANTEN)];
    c_.starting_shanten_sum += shanten;
    count_turn(0, shanten);
    if (shanten == TENPAI) reach_tenpai(0);
    round_.shanten_after_discard = shanten;
  }

  void count_turn(int turn, int shanten) {
    if (turn > LAST_CHART_TURN) return;
    c_.turn_shanten_sum[turn] += shanten;
    ++c_.turn_hands[turn];
  }

  // Counts only the round's first tenpai: a hand that is tenpai at turn 7, broken at 9 and tenpai
  // again at 12 adds one round and 7 to the turn sum.
  void reach_tenpai(int turn) {
    if (round_.tenpai) return;
    round_.tenpai = true;
    ++c_.tenpai_rounds;
    c_.first_tenpai_turn_sum += turn;
  }

  void discard(const Event& event, const Replay& replay) {
    const SeatState& seat = replay.seat(me_);
    const int turn = seat.discards;
    // A discard of the kind just drawn, with no call since the previous discard, leaves the
    // hand's kinds as that discard left them, and so its shanten.
    const bool same_kinds =
        !round_.called_since_discard && round_.drawn_kind == replay::kind_of(event.tile);
    round_.drawn_kind = NO_KIND;
    round_.called_since_discard = false;
    const int shanten = same_kinds ? round_.shanten_after_discard : shanten_of(seat);
    round_.shanten_after_discard = shanten;
    count_turn(turn, shanten);
    if (shanten == TENPAI) reach_tenpai(turn);
    if (round_.call_waits_for_discard) {
      round_.call_waits_for_discard = false;
      ++c_.calls_with_discard;
      c_.call_shanten_sum += shanten;
    }
    if (round_.called && shanten == TENPAI && !round_.tenpai_after_call) {
      round_.tenpai_after_call = true;
      ++c_.tenpai_after_call_rounds;
    }
    if (seat.declaration_turn == turn) declare_riichi(replay, seat, turn);
  }

  // Runs at the declaration tile without asking whether the player's own riichi is accepted, while
  // another seat makes this riichi a chasing one only if its own is already accepted.
  void declare_riichi(const Replay& replay, const SeatState& seat, int turn) {
    const replay::TileCounts& hand = seat.hand.kinds();
    const std::uint64_t waits = replay::waits(hand, seat.call_count);
    Riichi riichi;
    riichi.good_shape = is_good_shape(hand, waits);
    for (int s = 0; s < replay.players(); ++s) {
      if (s != me_ && replay.seat(s).riichi_accepted) riichi.chasing = true;
    }
    ++c_.riichi;
    ++(riichi.chasing ? c_.chasing_riichi : c_.first_riichi);
    if (riichi.good_shape) ++c_.good_shape_riichi;
    c_.riichi_turn_sum += turn;
    // Each pass takes the lowest set bit and then clears it: from binary 10100, k is 2 and then 4.
    // With COPIES at 4, a kind with one tile in hand and two shown adds 4 - 1 - 2 = 1.
    for (std::uint64_t left = waits; left != 0; left &= left - 1) {
      const int k = std::countr_zero(left);
      c_.wait_tiles_sum += replay::COPIES - hand[k] - replay.shown()[k];
    }
    round_.riichi = riichi;
  }

  void call(const Event& event) {
    round_.called_since_discard = true;
    const std::optional<replay::Meld> meld = replay::decode_meld(event.meld_code);
    if (!meld || !takes_discard(meld->kind)) return;
    ++c_.calls;
    round_.call_waits_for_discard = true;
    if (!round_.called) {
      round_.called = true;
      ++c_.call_rounds;
    }
  }

  void own_win() {
    if (!round_.riichi) return;
    ++(round_.riichi->good_shape ? c_.good_shape_wins : c_.bad_shape_wins);
    ++(round_.riichi->chasing ? c_.chasing_riichi_wins : c_.first_riichi_wins);
  }

  // The tile won on left the player's hand with the latest discard, or with a kan or a north
  // set aside since, after which the hand is measured again.
  void deal_in(const Event& event, const Replay& replay) {
    const SeatState& seat = replay.seat(me_);
    const bool on_discard = replay.offer().kind == replay::Offer::Kind::discard;
    const int shanten = on_discard ? round_.shanten_after_discard : shanten_of(seat);
    ++c_.deal_ins;
    c_.deal_in_turn_sum += seat.discards;
    if (shanten == TENPAI) ++c_.tenpai_deal_ins;
    const SeatState& winner = replay.seat(event.seat);
    // Riichi is tested before open calls, so each deal-in falls into exactly one of the three
    // groups and their counts add up to deal_ins.
    if (winner.riichi_accepted) {
      ++c_.deal_ins_to_riichi;
    } else if (winner.has_open_call()) {
      ++c_.deal_ins_to_called;
    } else {
      ++c_.deal_ins_to_dama;
    }
    // Holds when the tile won on is the declaration tile itself: declared at turn 8 with 8
    // discards made. After a ninth discard the two differ.
    if (on_discard && seat.declaration_turn != 0 && seat.declaration_turn == seat.discards) {
      ++c_.declaration_deal_ins;
    }
  }

  int shanten_of(const SeatState& seat) {
    return shanten_tracker_(seat.hand.kinds(), seat.call_count);
  }

  struct Round {
    bool tenpai = false;
    bool called = false;
    bool call_waits_for_discard = false;
    bool tenpai_after_call = false;
    int shanten_after_discard = 0;  // or after the starting hand, before the first discard
    int drawn_kind = NO_KIND;       // of the player's latest draw since the latest discard
    bool called_since_discard = false;
    std::optional<Riichi> riichi;
  };

  const int me_;
  Counters& c_;
  Round round_;
  replay::ShantenTracker shanten_tracker_;
};

}  // namespace

GameResult analyse_game(const gamelog::GameInput& game, gamelog::PlayerFilter players) {
  GameResult result;
  result.skipped = overall::read_header(game, players).skipped;
  if (result.skipped) return result;
  const int seats = gamelog::is_three_player(game.type_bits) ? 3 : 4;
  if (game.player_seat >= seats) {
    result.fault = replay::Fault::hand_size;  // the player holds no seat in the game
    return result;
  }
  Counters counters;
  result.fault = replay::replay_game(game.log_text, seats, PlayerWatch(game.player_seat, counters));
  if (result.fault != replay::Fault::none) return result;
  result.counters = counters;
  result.counters.games = 1;
  return result;
}

}  // namespace analysis
