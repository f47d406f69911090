/*
 * Writes a built history to a string stream, parses it back and checks the result as a reader of
 * the JSON would see it. ordered_json keeps the keys in the order written, so the checks on the
 * first key of an object mean something; the plain json type would sort them.
 */
#include "history/json.h"

#include <gtest/gtest.h>

#include <sstream>

#include "games.h"

namespace {

using nlohmann::ordered_json;

// The written object parses; counts are JSON integers and every other
// figure the text shown; the record keys come in the order of the game list.
TEST(HistoryJson, ShapeAndTypes) {
  std::vector<history::GameRecord> games = {history_test::game(0, 1), history_test::game(0, 4),
                                            history_test::game(0, 2)};
  // The byte FF cannot occur in UTF-8, so the writer has to put U+FFFD, the bytes EF BF BD, in its
  // place for the output to stay valid JSON. Since the path is not empty, in_order leaves it
  // alone, and its number keeps the game second.
  games[1].path = "logs/game000002\xFF.mjlog";
  games[1].rounds = 7;
  const history::HistoryResult h =
      history::build_history(history_test::listed(games, history::RankForm::four_player), 2);
  std::ostringstream out;
  history::write_history_json(out, h);
  const ordered_json j = ordered_json::parse(out.str());

  EXPECT_EQ(j.begin().key(), "method");
  EXPECT_EQ(j["method"], "history");
  EXPECT_EQ(j["window"], 2);
  ASSERT_EQ(j["games"].size(), 3u);
  const ordered_json& second = j["games"][1];
  ASSERT_EQ(second.size(), 25u);
  EXPECT_EQ(second.begin().key(), "n");
  EXPECT_TRUE(second["n"].is_number_integer());
  EXPECT_TRUE(second["rounds"].is_number_integer());
  EXPECT_EQ(second["rounds"], 7);
  EXPECT_TRUE(second["points"].is_string());
  EXPECT_EQ(second["path"], "logs/game000002\xEF\xBF\xBD.mjlog");
  // The file name does not begin with a date, so the text is empty, though the key is still there.
  EXPECT_EQ(second["date"], "");
  // With a window of 2 this game sees 0 wins in 0 + 7 rounds, a rate of zero. The first game sees
  // no round at all, so its rate is absent.
  EXPECT_EQ(second["win_rate"], "0.000");
  EXPECT_EQ(j["games"][0]["win_rate"], "");

  const ordered_json& intervals = j["intervals"];
  EXPECT_EQ(intervals["games"], 3);
  ASSERT_EQ(intervals["rows"].size(), 8u);
  // Placements 1, 4 and 2 have s = 1.528, giving 2.333 ∓ 1.728. The high end passes 4 because
  // intervals of means, unlike those of rates, are not clamped.
  EXPECT_EQ(intervals["rows"][0],
            ordered_json(
                {{"label", "平均順位"}, {"value", "2.333"}, {"low", "0.605"}, {"high", "4.062"}}));

  const ordered_json& comparison = j["comparison"];
  EXPECT_EQ(comparison["recent_games"], 2);
  EXPECT_EQ(comparison["earlier_games"], 1);
  ASSERT_EQ(comparison["rows"].size(), 8u);
  const ordered_json& row = comparison["rows"][1];
  EXPECT_EQ(row["label"], "安定段位");
  EXPECT_TRUE(row["recent"].contains("value"));
  // The window leaves just the first game on the earlier side, a first place with no last place to
  // divide by.
  EXPECT_EQ(row["earlier"]["value"], "∞");
  EXPECT_TRUE(row["differs"].is_boolean());
}

// No games: an empty list, and tables whose figures are all "".
TEST(HistoryJson, NoGames) {
  std::ostringstream out;
  history::write_history_json(
      out, history::build_history(history_test::listed({}, history::RankForm::three_player), 50));
  const ordered_json j = ordered_json::parse(out.str());
  EXPECT_EQ(j["window"], 50);
  EXPECT_TRUE(j["games"].is_array());
  EXPECT_TRUE(j["games"].empty());
  EXPECT_EQ(j["intervals"]["games"], 0);
  EXPECT_EQ(j["intervals"]["rows"][7],
            ordered_json({{"label", "平均得点"}, {"value", ""}, {"low", ""}, {"high", ""}}));
  EXPECT_EQ(j["comparison"]["recent_games"], 0);
  // With nothing to compare the mark is a plain false, not null or an empty text.
  EXPECT_EQ(j["comparison"]["rows"][0]["differs"], false);
}

}  // namespace
