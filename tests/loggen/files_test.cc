// The files: where they go, what they are called, and what they hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "loggen_test_support.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(Files, EachRecordNamesAFileThatHoldsItsText) {
  loggen::Options options;
  options.games = 40;
  options.seed = 11;
  options.plain_text_share = 0.3;
  options.subfolders = 2;
  const test_support::TempDir temp;
  const std::string folder = temp.text();
  const auto games = loggen::generate(options, folder);
  // Stops here on a wrong count, since the loop below would otherwise check too few or too many
  // records.
  ASSERT_EQ(games.size(), options.games);

  const std::regex name_pattern(R"(\d{10}gm-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{8}&tw=[0-3]\.mjlog)");
  std::set<std::string> depths;
  std::set<bool> kinds;
  for (std::size_t index = 0; index < games.size(); ++index) {
    const loggen::Game& game = games[index];
    SCOPED_TRACE(game.file_name);
    EXPECT_TRUE(std::regex_match(game.file_name, name_pattern));
    EXPECT_NE(game.file_name.find("&tw=" + std::to_string(game.whoami) + "."), std::string::npos);
    if (index > 0) {
      // The first ten characters are digits of equal width, so comparing them as text orders them
      // as numbers. They must strictly increase, which also keeps the names distinct.
      EXPECT_GT(game.file_name.substr(0, 10), games[index - 1].file_name.substr(0, 10));
    }
    depths.insert(game.folder);
    kinds.insert(game.compressed);

    const std::string bytes =
        loggen_test::read_file((fs::path(folder) / loggen::relative_path(game)).string());
    // Recognises gzip by its two leading bytes. The size test comes first so that a very short
    // file is not indexed past its end.
    const bool gzip = bytes.size() > 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b';
    EXPECT_EQ(gzip, game.compressed);
    // Plain bytes are wrapped in an optional too, so both kinds of file reach the same comparison
    // and a failed unpacking is caught before the text is read.
    const auto text = gzip ? loggen_test::gunzip(bytes) : std::optional<std::string>(bytes);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, loggen::render_log(game));
  }
  // Two levels of subfolders give three depths, counting the top folder itself.
  EXPECT_EQ(depths, (std::set<std::string>{"", "sub1", "sub1/sub2"}));
  EXPECT_EQ(kinds.size(), 2u);
}

TEST(Files, TheSeatMixAndSharesAreHonoured) {
  struct Case {
    const char* name;
    std::vector<int> seats;
    double three_player_share, other_lobby_share;
    std::set<int> expected_seats;
    std::set<bool> expected_three_player, expected_other_lobby;
  };
  // Seat 3 does not exist at a table of three. A player who only sits there therefore gets
  // four-player games even at a three-player share of 1.0, and in the third case seat 3 drops out
  // of the mix.
  const Case cases[] = {
      {"one seat", {2}, 0.25, 0.0, {2}, {false, true}, {false}},
      {"seat 3 cannot sit at three", {3}, 1.0, 0.0, {3}, {false}, {false}},
      {"all three-player", {0, 1, 2, 3}, 1.0, 1.0, {0, 1, 2}, {true}, {true}},
      {"all four-player", {0, 3}, 0.0, 0.0, {0, 3}, {false}, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loggen::Options options;
    options.seats = c.seats;
    options.three_player_share = c.three_player_share;
    options.other_lobby_share = c.other_lobby_share;
    std::set<int> seats;
    std::set<bool> three_player, other_lobby;
    for (std::size_t index = 0; index < 60; ++index) {
      const loggen::Game game = loggen::make_game(options, index);
      seats.insert(game.whoami);
      three_player.insert(game.three_player);
      other_lobby.insert(game.lobby != 0);
    }
    // Comparing whole sets catches both a value that should not occur and an expected one that
    // never turns up in the 60 games.
    EXPECT_EQ(seats, c.expected_seats);
    EXPECT_EQ(three_player, c.expected_three_player);
    EXPECT_EQ(other_lobby, c.expected_other_lobby);
  }
}

}  // namespace
