#include "situations/game.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "gamelog/game_date.h"
#include "gamelog/records.h"
#include "overall/header.h"
#include "replay/game.h"
#include "replay/shanten.h"

namespace situations {
namespace {

using replay::Event;
using replay::EventKind;
using replay::Replay;
using replay::SeatState;

// The kinds a hand holds, a bit each (replay::kind_bit); without a branch per kind, which of
// them a hand holds being anyone's guess.
std::uint64_t held_kinds(const replay::TileCounts& hand) {
  std::uint64_t kinds = 0;
  for (int k = 0; k < replay::KIND_COUNT; ++k) kinds |= std::uint64_t{hand[k] != 0} << k;
  return kinds;
}

// What a game is to this report besides its rounds.
struct GameShape {
  int me = 0;
  int players = 4;
  int last_wind = 1;  // the wind of the last round: south for 東南, east for 東風
};

// The player's position by the scores of a round's start: one more than the seats with more
// points, and than those with as many nearer the first dealer.
int position_of(const replay::Standing& standing, int me, int players) {
  int position = 1;
  const std::int32_t own = standing.scores[me];
  for (int s = 0; s < players; ++s) {
    const std::int32_t score = standing.scores[s];
    if (score > own || (score == own && s < me)) ++position;
  }
  return position;
}

// Follows one game's rounds from the player's seat: the standing at each round's start, and
// the rounds in which another player's riichi is faced. Shanten is worked out only in those.
class SituationWatch {
 public:
  SituationWatch(const GameShape& shape, Counters& counters) : shape_(shape), c_(counters) {}

  void operator()(const Event& event, const Replay& replay) {
    if (standing_unreadable_) return;
    switch (event.kind) {
      case EventKind::round_start:
        return round_start(event);
      case EventKind::discard:
        return discard(event, replay);
      case EventKind::riichi_declared:
        if (event.seat == shape_.me) round_.declared = true;
        return;
      case EventKind::riichi_accepted:
        return riichi_accepted(event, replay);
      case EventKind::win:
        return win(event);
      default:
        return;
    }
  }

  // A round whose dealer or scores did not read, or named no seat of the game, came.
  bool standing_unreadable() const { return standing_unreadable_; }
  // The player's position at the start of the game's last round, if it had one.
  std::optional<int> entering_position() const { return entering_position_; }

 private:
  void round_start(const Event& event) {
    const replay::Standing& standing = event.standing;
    if (!standing.readable || standing.dealer >= static_cast<std::uint32_t>(shape_.players) ||
        standing.score_count < shape_.players) {
      standing_unreadable_ = true;
      return;
    }
    const int dealer = static_cast<int>(standing.dealer);
    ++c_.rounds;
    if (previous_dealer_ == shape_.me) {
      ++c_.dealer_rounds_followed;
      if (dealer == shape_.me) ++c_.dealer_repeats;
    }
    previous_dealer_ = dealer;
    if (dealer == shape_.me) ++c_.dealer_rounds;
    const bool last_round = static_cast<int>(event.round_number / 4) == shape_.last_wind &&
                            dealer == shape_.players - 1;
    if (last_round && !entering_position_) {
      entering_position_ = position_of(standing, shape_.me, shape_.players);
    }
    round_ = {};
  }

  void riichi_accepted(const Event& event, const Replay& replay) {
    const auto riichi_bit = static_cast<std::uint8_t>(1u << event.seat);
    if ((round_.accepted & riichi_bit) != 0 || event.seat == shape_.me) return;
    round_.accepted |= riichi_bit;
    if (round_.facing || round_.declared) return;
    round_.facing = true;
    const SeatState& seat = replay.seat(shape_.me);
    round_.group = shanten_group(shanten_(seat.hand.kinds(), seat.call_count));
    ++facing_rounds().rounds;
  }

  void discard(const Event& event, const Replay& replay) {
    const int kind = replay::kind_of(event.tile);
    if (event.seat == shape_.me && round_.facing && !round_.discards_ended) {
      own_facing_discard(kind, replay.seat(shape_.me));
    }
    round_.discarded_by[event.seat] |= replay::kind_bit(kind);
    for (int s = 0; s < shape_.players; ++s) {
      if ((round_.accepted >> s & 1) != 0) round_.after_acceptance[s] |= replay::kind_bit(kind);
    }
  }

  // A discard of the player's after the facing moment; the seat's state is the one after it.
  void own_facing_discard(int kind, const SeatState& seat) {
    replay::TileCounts before = seat.hand.kinds();
    ++before[kind];
    const std::uint64_t held = held_kinds(before);
    const std::uint64_t safe = safe_kinds();
    FacingDiscards& tally =
        c_.facing_discards[static_cast<int>(best_leave_group(before, seat.call_count))];
    ++tally.discards;
    if ((held & safe) != 0) ++tally.safe_held;
    if ((safe & replay::kind_bit(kind)) != 0) ++tally.safe_chosen;
    // The declaration tile is the last discard counted.
    if (seat.declaration_turn != 0) round_.discards_ended = true;
  }

  // The kinds safe against every seat whose riichi is accepted: each such seat discarded them
  // in this round, or some seat did after its acceptance.
  std::uint64_t safe_kinds() const {
    std::uint64_t safe = ~std::uint64_t{0};
    for (int s = 0; s < shape_.players; ++s) {
      if ((round_.accepted >> s & 1) != 0)
        safe &= round_.discarded_by[s] | round_.after_acceptance[s];
    }
    return safe;
  }

  // The group of the best hand that one discard can leave from `hand`, a hand about to
  // discard: as far from winning as that best hand, or complete, whose best leave is tenpai.
  ShantenGroup best_leave_group(const replay::TileCounts& hand, int calls) {
    return shanten_group(shanten_(hand, calls));
  }

  void win(const Event& event) {
    if (!round_.facing) return;
    if (event.seat == shape_.me) {
      ++facing_rounds().wins;
    } else if (event.from_seat == shape_.me && !round_.dealt_in) {
      round_.dealt_in = true;
      ++facing_rounds().deal_ins;
    }
  }

  FacingRounds& facing_rounds() { return c_.facing[static_cast<int>(round_.group)]; }

  struct Round {
    bool declared = false;  // the player declared riichi
    bool facing = false;    // from the facing moment on
    bool discards_ended = false;
    bool dealt_in = false;
    ShantenGroup group = ShantenGroup::further;
    std::uint8_t accepted = 0;  // a bit per seat with an accepted riichi, the player's aside
    std::array<std::uint64_t, MAX_SEATS> discarded_by{};      // kinds each seat discarded
    std::array<std::uint64_t, MAX_SEATS> after_acceptance{};  // kinds discarded since the
                                                              // seat's acceptance
  };

  const GameShape shape_;
  Counters& c_;
  Round round_;
  int previous_dealer_ = -1;
  bool standing_unreadable_ = false;
  std::optional<int> entering_position_;
  replay::ShantenTracker shanten_;
};

void add_placement(PlacementTally& tally, int placement) {
  ++tally.games;
  tally.placement_sum += placement;
}

// The last round's tallies of a game that had one.
void count_last_round(Counters& c, int entering, int placement, int players) {
  ++c.final_by_entering[entering - 1][placement - 1];
  const int last = players;
  if (entering == last) {
    ++c.entered_last;
    if (placement < last) ++c.avoided_last;
  } else {
    ++c.entered_above_last;
    if (placement > entering) ++c.fell;
  }
}

}  // namespace

ShantenGroup shanten_group(int shanten) {
  if (shanten <= 0) return ShantenGroup::tenpai;
  return shanten == 1 ? ShantenGroup::one_away : ShantenGroup::further;
}

GameResult analyse_game(const gamelog::GameInput& game, gamelog::PlayerFilter players) {
  GameResult result;
  const overall::HeaderReading header = overall::read_header(game, players);
  result.skipped = header.skipped;
  if (result.skipped) return result;
  GameShape shape;
  shape.me = game.player_seat;
  shape.players = gamelog::is_three_player(game.type_bits) ? 3 : 4;
  shape.last_wind = gamelog::is_east_south(game.type_bits) ? 1 : 0;
  if (shape.me >= shape.players) {
    result.fault = replay::Fault::hand_size;  // the player holds no seat in the game
    return result;
  }
  Counters c;
  SituationWatch watch(shape, c);
  result.fault = replay::replay_game(game.log_text, shape.players, std::ref(watch));
  if (result.fault == replay::Fault::none && watch.standing_unreadable()) {
    result.fault = replay::Fault::unreadable;
  }
  if (result.fault != replay::Fault::none) return result;

  const int placement = overall::placement(header.header, shape.me, players);
  c.games = 1;
  if (const std::optional<int> entering = watch.entering_position()) {
    count_last_round(c, *entering, placement, shape.players);
  }
  add_placement(c.by_seat[shape.me], placement);
  if (const std::optional<gamelog::GameDate> date = gamelog::game_date(game.path_text)) {
    add_placement(c.by_hour_band[date->hour / HOURS_PER_BAND], placement);
    add_placement(c.by_weekday[calendar::weekday(date->day)], placement);
  }
  result.counters = c;
  return result;
}

}  // namespace situations
