// The player's career: each rated game moves the rate by tens of points and the rank by one
// step at most, so that a run of games reads like one player's history.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>

#include "loggen/loggen.h"
#include "loggen_test_support.h"

namespace loggen {

void PrintTo(const Standing& standing, std::ostream* out) {
  *out << "dan " << standing.dan << ", " << standing.rank_points << " points, rate "
       << standing.rate_hundredths << "/100, " << standing.rated_games << " games";
}
void PrintTo(const Career& career, std::ostream* out) {
  *out << "four players: ";
  PrintTo(career.four_player, out);
  *out << "; three players: ";
  PrintTo(career.three_player, out);
}

}  // namespace loggen

namespace {

// Type bits: 1 every game, 8 east-south, 16 three players, 32 and 128 the room.
constexpr int IPPAN_EAST = 1, TOKUJOU_EAST = 1 | 32, HOUOU_EAST_SOUTH = 1 | 8 | 32 | 128,
              THREE_JOUKYUU_EAST_SOUTH = 1 | 8 | 16 | 128;

struct Step {
  const char* name;
  int type;
  int lobby;
  std::array<int, 4> final_scores;  // the player sits at seat 0
  std::array<int, 4> rates;         // whole points; seat 0's is the standing's
  loggen::Standing before, after;
};

TEST(Career, OneGameMovesTheStandingOfItsKind) {
  const Step steps[] = {
      {"a new player's first place at an even table rises from 新人",
       IPPAN_EAST,
       0,
       {400, 250, 200, 150},
       {1500, 1500, 1500, 1500},
       {0, 0, 150000, 0},
       {1, 0, 153000, 1}},
      {"second place at a table 400 above the player",
       IPPAN_EAST,
       0,
       {300, 400, 200, 100},
       {1500, 2000, 2000, 2100},
       {0, 0, 150000, 0},
       {0, 10, 152000, 1}},
      {"last place at 四段 in 鳳凰 east-south after 400 games",
       HOUOU_EAST_SOUTH,
       0,
       {100, 300, 300, 300},
       {1800, 1800, 1800, 1800},
       {13, 800, 180000, 400},
       {13, 710, 179400, 401}},
      {"初段 below zero falls to 1級",
       IPPAN_EAST,
       0,
       {100, 300, 300, 300},
       {1600, 1600, 1600, 1600},
       {10, 10, 160000, 500},
       {9, 0, 159400, 501}},
      {"1級 below zero stays",
       IPPAN_EAST,
       0,
       {100, 300, 300, 300},
       {1600, 1600, 1600, 1600},
       {9, 10, 160000, 500},
       {9, 0, 159400, 501}},
      {"二段 reaching its bound starts 三段 at half of 三段's",
       TOKUJOU_EAST,
       0,
       {400, 250, 200, 150},
       {1700, 1700, 1700, 1700},
       {11, 790, 170000, 250},
       {12, 600, 171500, 251}},
      {"天鳳 keeps its rank; the rate still moves",
       HOUOU_EAST_SOUTH,
       0,
       {100, 300, 300, 300},
       {2300, 2300, 2300, 2300},
       {20, 0, 230000, 1000},
       {20, 0, 229400, 1001}},
      {"a game in another lobby is not rated",
       IPPAN_EAST,
       1234,
       {400, 250, 200, 150},
       {1500, 1500, 1500, 1500},
       {0, 0, 150000, 0},
       {0, 0, 150000, 0}},
      {"three players: first at 初段 in 上級 east-south",
       THREE_JOUKYUU_EAST_SOUTH,
       0,
       {500, 300, 250, 0},
       {1500, 1500, 1500, 1500},
       {10, 200, 150000, 0},
       {10, 260, 153000, 1}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    loggen::Game game;
    game.type = step.type;
    game.lobby = step.lobby;
    game.three_player = (step.type & 16) != 0;
    game.final_scores = step.final_scores;
    for (std::size_t seat = 0; seat < 4; ++seat) game.rate[seat] = step.rates[seat];
    loggen::Career before;
    (game.three_player ? before.three_player : before.four_player) = step.before;
    loggen::Career expected = before;
    (game.three_player ? expected.three_player : expected.four_player) = step.after;
    EXPECT_EQ(loggen::career_after(before, game), expected);
  }
}

// Over a run, the player's rank and rate as the logs show them move a little from one rated
// game to the next of its kind, and an unrated game leaves them for the next.
TEST(Career, ARunOfGamesCarriesThePlayersStanding) {
  for (const bool three_player : {false, true}) {
    SCOPED_TRACE(three_player ? "three players" : "four players");
    std::optional<loggen::Game> last;
    std::set<double> rates;
    std::set<int> ranks;
    for (const loggen_test::Sample& sample : loggen_test::sample_games()) {
      const loggen::Game& game = sample.game;
      if (game.three_player != three_player) continue;
      const auto me = static_cast<std::size_t>(game.whoami);
      rates.insert(game.rate[me]);
      ranks.insert(game.dan[me]);
      if (last) {
        const auto was = static_cast<std::size_t>(last->whoami);
        if (last->lobby != 0) {
          EXPECT_EQ(game.rate[me], last->rate[was]) << game.file_name;
          EXPECT_EQ(game.dan[me], last->dan[was]) << game.file_name;
        }
        EXPECT_LE(std::abs(game.dan[me] - last->dan[was]), 1) << game.file_name;
        EXPECT_LT(std::abs(game.rate[me] - last->rate[was]), 50.0) << game.file_name;
      }
      last = game;
    }
    EXPECT_GT(rates.size(), 40u);
    EXPECT_GT(ranks.size(), 3u);
  }
}

}  // namespace
