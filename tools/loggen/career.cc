// career_after(): how a rated game moves the player's rate and rank, after the service's rules.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "loggen/loggen.h"
#include "loggen/scoring.h"
#include "loggen/type_bits.h"

namespace loggen {
namespace {

constexpr int FIRST_DAN = 10;  // 初段: from here a rank can fall
constexpr int TOP_DAN = 20;    // 天鳳: the last rank, kept for good
// The rank points at which each rank from 新人 to 十段 rises to the next.
constexpr std::array<int, TOP_DAN> PROMOTION_POINTS = {20,   20,   20,   20,   40,   60,   80,
                                                       100,  100,  100,  400,  800,  1200, 1600,
                                                       2000, 2400, 2800, 3200, 3600, 4000};

// Rank points of first and second place in 一般, 上級, 特上 and 鳳凰; third (and second with three
// players) gains nothing, last place loses by rank. An east-south game counts half as much again.
struct PlacePoints {
  int first, second;
};
constexpr std::array<PlacePoints, 4> FOUR_PLAYER_POINTS = {
    {{20, 10}, {40, 10}, {50, 20}, {60, 30}}};
constexpr std::array<PlacePoints, 4> THREE_PLAYER_POINTS = {{{30, 0}, {40, 0}, {50, 0}, {70, 0}}};
constexpr int LAST_PLACE_LOSS_FROM = 7;  // 3級 and below lose nothing; each rank above 10 more

// The rate's move by placement before the table's correction and the weight of experience.
constexpr std::array<int, 4> FOUR_PLAYER_RATE_MOVE = {30, 10, -10, -30};
constexpr std::array<int, 4> THREE_PLAYER_RATE_MOVE = {30, 0, -30, 0};
constexpr int RATE_GAP_PER_POINT = 40;  // a point more for each 40 that the table is above
// A new player's rate moves fully; each game takes 0.2 % off, down to a fifth after 400 games.
constexpr int SETTLED_GAMES = 400;
constexpr int WEIGHT_FULL = 1000, WEIGHT_LOSS_PER_GAME = 2;

int starting_points(int dan) {
  return dan >= FIRST_DAN && dan < TOP_DAN ? PROMOTION_POINTS[static_cast<std::size_t>(dan)] / 2
                                           : 0;
}

std::size_t room_level(int type) {  // 0 一般, 1 上級, 2 特上, 3 鳳凰
  const bool toku = (type & type_bits::TOKU) != 0, high = (type & type_bits::HIGH) != 0;
  return toku ? (high ? 3 : 2) : (high ? 1 : 0);
}

int rank_points_of(const Game& game, int dan, int place, int players) {
  const auto& table = players == 4 ? FOUR_PLAYER_POINTS : THREE_PLAYER_POINTS;
  const PlacePoints& room = table[room_level(game.type)];
  int points = 0;
  if (place == 0) {
    points = room.first;
  } else if (place == 1) {
    points = room.second;
  } else if (place == players - 1) {
    points = -10 * std::max(0, dan - LAST_PLACE_LOSS_FROM);
  }
  return (game.type & type_bits::EAST_SOUTH) != 0 ? points * 3 / 2 : points;
}

// n / d rounded half away from zero, d > 0.
std::int64_t rounded_quotient(std::int64_t n, std::int64_t d) {
  return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

int rate_move_hundredths(const Game& game, const Standing& standing, int place, int players) {
  std::int64_t table_sum = 0;
  for (int seat = 0; seat < players; ++seat) {
    table_sum += seat == game.whoami
                     ? standing.rate_hundredths
                     : std::llround(game.rate[static_cast<std::size_t>(seat)] * 100.0);
  }
  const auto& moves = players == 4 ? FOUR_PLAYER_RATE_MOVE : THREE_PLAYER_RATE_MOVE;
  // (move + (table average - own) / 40) * weight, in hundredths and as one fraction.
  const std::int64_t per_point = std::int64_t{RATE_GAP_PER_POINT} * players;
  const std::int64_t unweighted =
      std::int64_t{moves[static_cast<std::size_t>(place)]} * 100 * per_point + table_sum -
      std::int64_t{players} * standing.rate_hundredths;
  const int weight =
      WEIGHT_FULL - WEIGHT_LOSS_PER_GAME * std::min(standing.rated_games, SETTLED_GAMES);
  return static_cast<int>(rounded_quotient(unweighted * weight, per_point * WEIGHT_FULL));
}

void move_rank(Standing& standing, int points) {
  if (standing.dan >= TOP_DAN) return;
  standing.rank_points += points;
  if (standing.rank_points >= PROMOTION_POINTS[static_cast<std::size_t>(standing.dan)]) {
    ++standing.dan;
    standing.rank_points = starting_points(standing.dan);
  } else if (standing.rank_points < 0) {
    if (standing.dan >= FIRST_DAN) {
      --standing.dan;
      standing.rank_points = starting_points(standing.dan);
    } else {
      standing.rank_points = 0;
    }
  }
}

}  // namespace

Career career_after(Career career, const Game& game) {
  if (game.lobby != 0) return career;
  const int players = game.three_player ? 3 : 4;
  const std::array<int, 4> order = placement_order(game.final_scores, players);
  const int place =
      static_cast<int>(std::find(order.begin(), order.end(), game.whoami) - order.begin());
  Standing& standing = game.three_player ? career.three_player : career.four_player;
  standing.rate_hundredths += rate_move_hundredths(game, standing, place, players);
  move_rank(standing, rank_points_of(game, standing.dan, place, players));
  ++standing.rated_games;
  return career;
}

}  // namespace loggen
