/*
 * Builds histories of one game or none and compares the CSV text made from their games and rolling
 * figures with literal expectations. One filled record serves the tests with a game, varying only
 * in its path, so its other values decide the cells around the path.
 */
#include "history/csv.h"

#include <gtest/gtest.h>

#include <string>

#include "games.h"
#include "history/history.h"

namespace {

using history::GameRecord;

// The path must not be empty, or the listing helper replaces it with a numbered name.
GameRecord full_game(std::string path) {
  GameRecord g = history_test::game(3, 2);
  g.path = std::move(path);
  g.players = 4;
  // Rounds to zero at one decimal yet keeps its sign, so points and total both print as -0.0.
  g.points = -0.04;
  g.rank_index = 12;
  g.rate = 1834.555;
  g.rounds = 9;
  g.wins = 2;
  g.deal_ins = 1;
  g.riichi = 1;
  g.calls = 3;
  g.draws = 1;
  g.aborts = 0;
  g.balance = -2300;
  return g;
}

// The escape \xBF ends at n only because n is no hex digit; a first column starting with a to f
// would be swallowed by it.
constexpr const char* HEADER =
    "\xEF\xBB\xBFn,date,path,room,length,players,placement,points,rank,rate,rounds,wins,deal_ins,"
    "riichi,calls,draws,aborts,balance,mean_placement,stable_rank,win_rate,deal_in_rate,"
    "riichi_rate,call_rate,total_points\r\n";

// The exact bytes: the byte order mark, the header, CRLF line ends.
TEST(GamesCsv, ExactBytes) {
  const history::HistoryResult h =
      history::build_history(history_test::listed({full_game("logs/2023010512gm&tw=0.mjlog")},
                                                  history::RankForm::four_player),
                             100);
  // The rates divide by the 9 rounds: 2/9 gives 0.222, 1/9 gives 0.111 and 3/9 gives 0.333.
  EXPECT_EQ(history::games_csv(h.games, h.rolling),
            std::string(HEADER) +
                "1,2023-01-05 12:00,logs/2023010512gm&tw=0.mjlog,特上,東風,4,2,-0.0,三段,1834.56,"
                "9,2,1,1,3,1,0,-2300,2.000,∞,0.222,0.111,0.111,0.333,-0.0\r\n");
}

// No games: the header alone.
TEST(GamesCsv, NoGames) {
  const history::HistoryResult h =
      history::build_history(history_test::listed({}, history::RankForm::four_player), 100);
  EXPECT_EQ(history::games_csv(h.games, h.rolling), HEADER);
}

// A cell is quoted only when it holds a comma, a double quote, CR or LF;
// ill-formed UTF-8 in a path shows as U+FFFD.
TEST(GamesCsv, QuotingAndRepairedPaths) {
  struct Case {
    const char* path;
    const char* cell;
  };
  // In the last path \xFF is one ill-formed sequence and the cut-off \xE3\x81 another, so three
  // bytes become two U+FFFD.
  const Case cases[] = {
      {"logs/a,b.mjlog", "\"logs/a,b.mjlog\""},
      {"logs/say \"hi\".mjlog", "\"logs/say \"\"hi\"\".mjlog\""},
      {"logs/cr\r.mjlog", "\"logs/cr\r.mjlog\""},
      {"logs/lf\n.mjlog", "\"logs/lf\n.mjlog\""},
      {"logs/semi;colon 'quote'.mjlog", "logs/semi;colon 'quote'.mjlog"},
      {"logs/\xFF\xE3\x81.mjlog", "logs/\xEF\xBF\xBD\xEF\xBF\xBD.mjlog"},
  };
  for (const Case& c : cases) {
    const history::HistoryResult h = history::build_history(
        history_test::listed({full_game(c.path)}, history::RankForm::four_player), 100);
    const std::string csv = history::games_csv(h.games, h.rolling);
    // The commas and the room cell on either side pin the whole cell, so unwanted quotes fail too.
    EXPECT_NE(csv.find(std::string(",") + c.cell + ",特上,"), std::string::npos) << c.path;
  }
}

}  // namespace
