// The log text of one game through the replay, the play analysis and the situations.
//
// The first byte's two lowest bits pick the player's seat; the other bytes are the log text,
// whose type attribute says whether three or four seats play, as for the walk. Besides running
// without a fault, the replay must keep its hands whole (no kind held more than four times,
// every hand's kinds adding up to its size, no tile both held and shown beyond four copies),
// and the analysis's tallies must fit together: every share's count within its denominator,
// each split adding up to what it splits. The situations replay as the analysis does, but also
// fail where a round's dealer or scores do not read, and their tallies fit together too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/game.h"
#include "fuzz_support.h"
#include "gamelog/records.h"
#include "gamelog/walk.h"
#include "replay/game.h"
#include "replay/shanten.h"
#include "situations/situations.h"

namespace {

constexpr int MAX_HELD = 14;

void check_seats(const replay::Replay& replay) {
  for (int s = 0; s < 4; ++s) {
    const replay::SeatState& seat = replay.seat(s);
    const int size = seat.hand.size();
    fuzz::check(size >= 0 && size <= MAX_HELD, "a hand holds 0 to 14 tiles");
    fuzz::check(replay::tile_total(seat.hand.kinds()) == size, "a hand's kinds add up to its size");
    fuzz::check(seat.hand.tiles().size() == size, "a hand's tiles add up to its size");
    fuzz::check(seat.call_count >= 0 && seat.call_count <= replay::MAX_CALLS, "at most four calls");
    for (int k = 0; k < replay::KIND_COUNT; ++k) {
      fuzz::check(seat.hand.kinds()[k] + replay.shown()[k] <= replay::COPIES,
                  "no kind is held and shown more than four times");
    }
  }
}

void check_counters(const analysis::Counters& c) {
  std::int64_t by_shanten = 0;
  for (const std::int64_t n : c.starting_shanten) by_shanten += n;
  fuzz::check(by_shanten == c.rounds, "every round has its starting shanten");
  fuzz::check(c.turn_hands[0] == c.rounds, "turn 0 is every round's starting hand");
  for (int turn = 1; turn <= analysis::LAST_CHART_TURN; ++turn) {
    fuzz::check(c.turn_hands[turn] <= c.turn_hands[turn - 1], "a round reaches a turn in order");
  }
  fuzz::check(c.first_riichi + c.chasing_riichi == c.riichi, "a riichi is first or chasing");
  fuzz::check(c.good_shape_riichi <= c.riichi, "good shapes are among the riichi");
  fuzz::check(c.good_shape_wins + c.bad_shape_wins == c.first_riichi_wins + c.chasing_riichi_wins,
              "riichi wins split by shape and by order alike");
  fuzz::check(c.deal_ins_to_riichi + c.deal_ins_to_called + c.deal_ins_to_dama == c.deal_ins,
              "a deal-in goes to riichi, a called hand or dama");
  fuzz::check(c.calls_with_discard <= c.calls && c.call_rounds <= c.calls,
              "calls with a discard and rounds with a call are among the calls");
  fuzz::check(c.tenpai_after_call_rounds <= c.call_rounds && c.tenpai_rounds <= c.rounds,
              "tenpai rounds are among their rounds");
}

void check_situations(const situations::Counters& c) {
  std::int64_t last_round_games = 0;
  for (int k = 0; k < situations::MAX_SEATS; ++k) {
    for (const std::int64_t games : c.final_by_entering[k]) last_round_games += games;
  }
  fuzz::check(last_round_games <= c.games, "a game has at most one last round");
  fuzz::check(c.entered_last + c.entered_above_last == last_round_games,
              "a last round is entered last or above it");
  fuzz::check(c.avoided_last <= c.entered_last && c.fell <= c.entered_above_last,
              "the last round's outcomes are among its entries");
  std::int64_t facing_rounds = 0;
  for (int g = 0; g < situations::SHANTEN_GROUPS; ++g) {
    const situations::FacingRounds& rounds = c.facing[g];
    const situations::FacingDiscards& discards = c.facing_discards[g];
    facing_rounds += rounds.rounds;
    fuzz::check(rounds.wins + rounds.deal_ins <= rounds.rounds,
                "a facing round ends in a win or a deal-in at most");
    fuzz::check(
        discards.safe_chosen <= discards.safe_held && discards.safe_held <= discards.discards,
        "a safe discard is one from a hand that held a safe kind");
  }
  fuzz::check(facing_rounds <= c.rounds, "a round faces a riichi once at most");
  std::int64_t by_seat = 0;
  for (const situations::PlacementTally& seat : c.by_seat) by_seat += seat.games;
  fuzz::check(by_seat == c.games, "every game has its seat");
  fuzz::check(c.dealer_repeats <= c.dealer_rounds_followed &&
                  c.dealer_rounds_followed <= c.dealer_rounds && c.dealer_rounds <= c.rounds,
              "dealer rounds are among the rounds");
}

void check_report(const report::Report& report, std::size_t tables) {
  for (const report::Figure& figure : report.figures) {
    if (figure.kind != report::FigureKind::share) continue;
    fuzz::check(figure.count >= 0 && figure.count <= figure.of,
                "a share's count is within its whole");
    fuzz::check((figure.of == 0) == figure.low.empty(),
                "a share has its interval when it has a whole");
  }
  fuzz::check(report.tables.size() == tables, "the report has all its tables");
}

}  // namespace

// The shanten tables are built on their first use, which takes seconds under the fuzzer's
// instrumentation: built here, before the first input, no input is charged with it as a
// timeout.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  replay::shanten(replay::TileCounts{}, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int seat = data[0] & 3;
  const std::string_view text = fuzz::as_text(data + 1, size - 1);
  const std::int32_t type_bits = gamelog::find_type_bits(text).value_or(0);
  const int players = gamelog::is_three_player(type_bits) ? 3 : 4;

  const replay::Fault fault = replay::replay_game(
      text, players,
      [](const replay::Event&, const replay::Replay& replay) { check_seats(replay); });

  const gamelog::GameInput game = gamelog::make_game_input("fuzz&tw=0.mjlog", seat, text, type_bits,
                                                           gamelog::find_lobby(text).value_or(0));
  const gamelog::PlayerFilter player_filter =
      players == 3 ? gamelog::PlayerFilter::three : gamelog::PlayerFilter::four;
  const analysis::GameResult result = analysis::analyse_game(game, player_filter);
  if (!result.skipped && seat < players) {
    fuzz::check(result.fault == fault, "the analysis replays as the replay does");
  }
  if (result.fault != replay::Fault::none || result.skipped) {
    fuzz::check(result.counters == analysis::Counters{},
                "a game that does not replay adds nothing");
  }
  check_counters(result.counters);
  check_report(analysis::build_report(result.counters), 7);

  const situations::GameResult situation = situations::analyse_game(game, player_filter);
  fuzz::check(situation.skipped == result.skipped, "the situations skip what the analysis skips");
  if (result.fault != replay::Fault::none) {
    fuzz::check(situation.fault != replay::Fault::none,
                "the situations replay as the analysis does");
  }
  if (situation.fault != replay::Fault::none || situation.skipped) {
    fuzz::check(situation.counters == situations::Counters{},
                "a game that does not replay adds nothing");
  } else {
    fuzz::check(situation.counters.rounds == result.counters.rounds,
                "the situations count the analysis's rounds");
  }
  check_situations(situation.counters);
  check_report(situations::build_report(situation.counters), 7);
  return 0;
}
