// make_game(): who sits where, which room and rules, and the rounds from the first deal to
// the final score.
#include <algorithm>
#include <iterator>

#include "loggen/identity.h"
#include "loggen/loggen.h"
#include "loggen/player_view.h"
#include "loggen/random.h"
#include "loggen/round_sim.h"
#include "loggen/scoring.h"
#include "loggen/type_bits.h"

namespace loggen {
namespace {

using namespace type_bits;

struct Room {
  int bits;
  int weight;
  int dan_low, dan_high;
  int rate_low, rate_high;  // whole points
};
// 鳳凰, 特上, 上級, 一般, with the ranks and ratings their players have.
constexpr std::array<Room, 4> ROOMS = {{{TOKU | HIGH, 22, 16, 20, 2000, 2300},
                                        {TOKU, 33, 13, 18, 1800, 2150},
                                        {HIGH, 27, 9, 15, 1600, 1950},
                                        {0, 18, 0, 12, 1500, 1800}}};

constexpr double EAST_SOUTH_SHARE = 0.85;
constexpr double NO_RED_FIVES_SHARE = 0.15;  // of the games in other lobbies
constexpr double NO_OPEN_TANYAO_SHARE = 0.1;
constexpr double FEMALE_SHARE = 0.2;
constexpr int FIRST_OTHER_LOBBY = 1000, LAST_OTHER_LOBBY = 9999;
// Dealer repeats may add at most this many rounds to the planned east or east-south game.
// A score below zero does not end the game (as in lobbies without that rule), so every game
// plays at least its planned rounds.
constexpr int EXTRA_ROUNDS = 4;
constexpr int EMPTY_SEAT_RATE_CENTS = 150000;

std::vector<int> valid_seats(const std::vector<int>& seats, int players) {
  std::vector<int> valid;
  std::copy_if(seats.begin(), seats.end(), std::back_inserter(valid),
               [&](int seat) { return seat >= 0 && seat < players; });
  return valid;
}

// The other seats' ranks and rates are drawn from the room's; the player's own come from the
// career.
void seat_players(Game& game, const Room& room, int players, std::uint64_t seed,
                  const Standing& player, Rng& rng) {
  for (int seat = 0; seat < 4; ++seat) {
    const auto at = static_cast<std::size_t>(seat);
    if (seat >= players) {
      game.dan[at] = 0;
      game.rate[at] = EMPTY_SEAT_RATE_CENTS / 100.0;
      game.sexes[at] = 'C';
      continue;
    }
    if (seat == game.whoami) {
      game.dan[at] = player.dan;
      game.rate[at] = player.rate_hundredths / 100.0;
      game.names[at] = own_player_name(seed);
    } else {
      game.dan[at] = rng.between(room.dan_low, room.dan_high);
      // Whole cents, so the double is the value of the two-decimal text.
      game.rate[at] = rng.between(room.rate_low * 100, room.rate_high * 100) / 100.0;
      game.names[at] = random_player_name(rng);
    }
    game.sexes[at] = rng.chance(FEMALE_SHARE) ? 'F' : 'M';
  }
}

void play_rounds(Game& game, const Rules& rules, bool east_south, Rng& rng) {
  const int players = rules.three_player ? 3 : 4;
  const int start_score = rules.three_player ? 350 : 250;
  std::array<int, 4> scores{};
  std::fill(scores.begin(), scores.begin() + players, start_score);
  const int planned = players * (east_south ? 2 : 1);
  const int most_rounds = planned + EXTRA_ROUNDS;
  int position = 0;  // the deal within the plan: wind * players + dealer
  int honba = 0;
  int sticks = 0;
  while (true) {
    RoundSetup setup;
    setup.rules = rules;
    setup.dealer = position % players;
    setup.round_number = 4 * (position / players) + setup.dealer;
    setup.honba = honba;
    setup.sticks = sticks;
    setup.scores = scores;
    const int played = static_cast<int>(game.rounds.size());
    setup.dealer_may_continue = played + planned - position < most_rounds;

    RoundResult result = play_round(setup, rng);
    fill_player_view(result.round, game.whoami);
    game.rounds.push_back(std::move(result.round));
    scores = result.scores;
    sticks = result.sticks;

    const bool last_deal = position == planned - 1;
    if (result.dealer_continues) {
      ++honba;
      // A dealer who wins the last deal in first place may stop there.
      const bool dealer_first = placement_order(scores, players)[0] == setup.dealer;
      if (last_deal && !result.drawn && dealer_first) break;
    } else {
      honba = result.drawn ? honba + 1 : 0;
      if (++position == planned) break;
    }
  }
  // Deposits left on the table go to first place.
  scores[static_cast<std::size_t>(placement_order(scores, players)[0])] += 10 * sticks;
  game.final_scores = scores;
  const std::array<int, 4> tenths = final_point_tenths(scores, players);
  for (std::size_t seat = 0; seat < tenths.size(); ++seat) {
    game.final_points[seat] = tenths[seat] / 10.0;
  }
}

}  // namespace

Game make_game(const Options& options, std::size_t index, const Career& career) {
  Rng rng(mix_seed(options.seed, index));
  Game game;

  const std::vector<int> three_player_seats = valid_seats(options.seats, 3);
  game.three_player = !three_player_seats.empty() && rng.chance(options.three_player_share);
  const int players = game.three_player ? 3 : 4;
  const std::vector<int> seats =
      game.three_player ? three_player_seats : valid_seats(options.seats, 4);
  game.whoami = seats.empty() ? 0 : rng.pick(seats);

  const bool other_lobby = rng.chance(options.other_lobby_share);
  game.lobby = other_lobby ? rng.between(FIRST_OTHER_LOBBY, LAST_OTHER_LOBBY) : 0;
  std::array<int, ROOMS.size()> room_weights{};
  for (std::size_t i = 0; i < ROOMS.size(); ++i) room_weights[i] = ROOMS[i].weight;
  const Room& room = ROOMS[static_cast<std::size_t>(rng.weighted(room_weights))];
  const bool east_south = rng.chance(EAST_SOUTH_SHARE);

  Rules rules;
  rules.three_player = game.three_player;
  game.type = MULTI | room.bits | (east_south ? EAST_SOUTH : 0) | (game.three_player ? SANMA : 0);
  if (other_lobby && rng.chance(NO_RED_FIVES_SHARE)) {
    game.type |= NOAKA;
    rules.red_fives = false;
  }
  if (other_lobby && rng.chance(NO_OPEN_TANYAO_SHARE)) {
    game.type |= NOKUI;
    rules.open_tanyao = false;
  }

  seat_players(game, room, players, options.seed, career.in(game.three_player), rng);
  game.shuffle_seed = rng.next();
  game.compressed = !rng.chance(options.plain_text_share);
  const int depth = options.subfolders > 0
                        ? static_cast<int>(index % static_cast<std::size_t>(options.subfolders + 1))
                        : 0;
  game.folder = nested_folder(depth);
  game.file_name = log_file_name(index, game.type, game.lobby,
                                 static_cast<std::uint32_t>(rng.next() >> 32), game.whoami);
  play_rounds(game, rules, east_south, rng);
  return game;
}

}  // namespace loggen
