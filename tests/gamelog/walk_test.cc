#include "gamelog/walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using gamelog::ErrorCode;
using test_support::gzip;
using test_support::write_file;

// Counts the games it is handed; a game whose text holds "SKIP" is dropped
// with an error line, as an aggregation drops a game it cannot use.
class CountingAggregation {
 public:
  struct Result {
    std::string path;
    bool counts;
  };
  Result scan(const gamelog::GameInput& game) const {
    return {std::string(game.path_text) + " seat=" + std::to_string(game.player_seat) +
                " room=" + std::to_string(game.room_code),
            !gamelog::contains(game.log_text, "SKIP")};
  }
  void add(Result&& result, const gamelog::FileContext& context) {
    if (!result.counts) return context.error(ErrorCode::E1_4);
    games.push_back(std::move(result.path));
  }
  std::int64_t game_count() const { return static_cast<std::int64_t>(games.size()); }

  std::vector<std::string> games;
};

std::string log_text(int type, const std::string& lobby_attribute) {
  return "<mjloggm ver=\"2.3\"><GO type=\"" + std::to_string(type) + "\" " + lobby_attribute +
         "/><INIT oya=\"0\"/></mjloggm>";
}

class WalkTest : public ::testing::Test {
 protected:
  // Runs a walk over the folder and returns the games counted; the error
  // lines go to `errors`.
  std::vector<std::string> run(const gamelog::Filters& filters,
                               gamelog::ErrorGroup group = gamelog::ErrorGroup::overall,
                               unsigned threads = 1) {
    const auto log_file = dir.path() / ("errors-" + std::to_string(runs++) + ".log");
    CountingAggregation aggregation;
    {
      gamelog::ErrorLog error_log(log_file);
      gamelog::walk(folder(), filters, group, error_log, aggregation, {threads, {}});
    }
    errors = test_support::error_messages(log_file);
    return aggregation.games;
  }
  std::string folder() const { return dir.text() + "/logs"; }
  void add(const std::string& name, const std::string& bytes) {
    write_file(dir.path() / "logs" / name, bytes);
  }
  std::string game(const std::string& name) const {
    return test_support::walk_path(folder(), name);
  }

  test_support::TempDir dir;
  std::vector<std::string> errors;
  int runs = 0;
};

// Type bits of the test games: four-player 東南 鳳凰, 東風 一般, and three-player 東南 上級.
constexpr int HOUOU_TONNAN = 1 + 8 + 32 + 128;
constexpr int IPPAN_TONPU = 1;
constexpr int SANMA_JOUKYUU = 1 + 8 + 16 + 128;

TEST_F(WalkTest, FiltersDropGamesSilently) {
  add("01&tw=0.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"")));
  add("02&tw=1.mjlog", gzip(log_text(IPPAN_TONPU, "lobby=\"0\"")));
  add("03&tw=2.mjlog", gzip(log_text(SANMA_JOUKYUU, "lobby=\"0\"")));
  add("04&tw=3.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"1234\"")));

  struct Case {
    gamelog::Filters filters;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{0, 0, 1, 0}, {"01&tw=0.mjlog", "02&tw=1.mjlog", "04&tw=3.mjlog"}},
      {{0, 0, 2, 0}, {"03&tw=2.mjlog"}},
      {{0, 0, 3, 0}, {"01&tw=0.mjlog", "02&tw=1.mjlog", "03&tw=2.mjlog", "04&tw=3.mjlog"}},
      {{-1, 0, 1, 0}, {"01&tw=0.mjlog", "02&tw=1.mjlog", "04&tw=3.mjlog"}},
      {{1, 0, 1, 0}, {"01&tw=0.mjlog"}},
      {{2, 0, 3, 0}, {}},
      {{3, 0, 3, 0}, {"03&tw=2.mjlog"}},
      {{4, 0, 1, 0}, {"02&tw=1.mjlog"}},  // the other lobby passes only without a room filter
      {{9, 0, 1, 0}, {"02&tw=1.mjlog"}},
      {{0, 1, 3, 0}, {"01&tw=0.mjlog", "03&tw=2.mjlog", "04&tw=3.mjlog"}},
      {{0, 2, 3, 0}, {"02&tw=1.mjlog"}},
      {{0, 3, 3, 0}, {"01&tw=0.mjlog", "02&tw=1.mjlog", "03&tw=2.mjlog", "04&tw=3.mjlog"}},
      {{0, -1, 1, 0}, {"01&tw=0.mjlog", "02&tw=1.mjlog", "04&tw=3.mjlog"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (std::string& path : run(c.filters)) got.push_back(path.substr(folder().size() + 1, 13));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.names) << "room " << c.filters.room << " length " << c.filters.length
                            << " players " << c.filters.players;
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(WalkTest, GamesCarryTheirSeatAndRoom) {
  add("tw=2/x&tw=0.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"")));
  add("y&tw=3.mjlog", log_text(IPPAN_TONPU, "lobby=\"0\""));  // an uncompressed log
  EXPECT_EQ(run({0, 0, 1, 0}), (std::vector<std::string>{game("y&tw=3.mjlog seat=3 room=7"),
                                                         game("tw=2/x&tw=0.mjlog seat=0 room=0")}));
}

TEST_F(WalkTest, LimitCountsTheNewestGamesThatCount) {
  for (const char* name : {"2020&tw=0.mjlog", "2021&tw=0.mjlog", "2023&tw=0.mjlog",
                           "2024&tw=0.mjlog", "2025&tw=0.mjlog"}) {
    add(name, gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"")));
  }
  // A three-player game and a game that the aggregation drops do not count toward the limit.
  add("2026&tw=0.mjlog", gzip(log_text(SANMA_JOUKYUU, "lobby=\"0\"")));
  add("2027&tw=0.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"0\"") + "SKIP"));
  add("2028&tw=0.mjlog", "");  // empty: passed over before the limit is tested

  EXPECT_EQ(run({0, 0, 1, 3}), (std::vector<std::string>{game("2025&tw=0.mjlog seat=0 room=0"),
                                                         game("2024&tw=0.mjlog seat=0 room=0"),
                                                         game("2023&tw=0.mjlog seat=0 room=0")}));
  EXPECT_EQ(errors, std::vector<std::string>{"E1-4 in [" + game("2027&tw=0.mjlog") + "]"});
  EXPECT_EQ(run({0, 0, 1, 100}).size(), 5u);
  EXPECT_EQ(run({0, 0, 1, 0}).size(), 5u);
}

TEST_F(WalkTest, FilesThatCannotBeUsedAreLoggedInWalkOrder) {
  const std::string good = gzip(log_text(HOUOU_TONNAN, "lobby=\"0\""));
  add("09.mjlog", good);                                              // no seat
  add("08&tw=1.mjlog", good.substr(0, good.size() / 2));              // damaged
  add("07&tw=1.mjlog", gzip("<GO lobby=\"0\"/>"));                    // no type
  add("06&tw=1.mjlog", gzip(log_text(HOUOU_TONNAN, "")));             // no lobby
  add("05&tw=1.mjlog", gzip(log_text(SANMA_JOUKYUU, "")));            // filtered before the lobby
  add("04.mjlog", "");                                                // empty, even without a seat
  add("03&tw=1.mjlog", gzip(log_text(HOUOU_TONNAN, "lobby=\"x\"")));  // lobby that is no number
  add("02&tw=1.mjlog", good);

  const auto line = [&](const char* code, const char* name) {
    return std::string(code) + " in [" + game(name) + "]";
  };
  EXPECT_EQ(run({0, 0, 1, 10}).size(), 1u);
  EXPECT_EQ(errors,
            (std::vector<std::string>{line("E1-1", "09.mjlog"), line("E1-7", "08&tw=1.mjlog"),
                                      line("E1-2", "07&tw=1.mjlog"), line("E1-3", "06&tw=1.mjlog"),
                                      line("E1-3", "03&tw=1.mjlog")}));
  EXPECT_EQ(run({0, 0, 1, 10}, gamelog::ErrorGroup::hands).size(), 1u);
  EXPECT_EQ(errors,
            (std::vector<std::string>{line("E3-1", "09.mjlog"), line("E3-4", "08&tw=1.mjlog"),
                                      line("E3-2", "07&tw=1.mjlog"), line("E3-3", "06&tw=1.mjlog"),
                                      line("E3-3", "03&tw=1.mjlog")}));
}

TEST_F(WalkTest, AFileThatVanishedIsUnreadable) {
  gamelog::LogReader reader;
  const auto prelude =
      gamelog::detail::read_and_filter(game("gone&tw=0.mjlog"), gamelog::Filters{}, reader);
  EXPECT_EQ(prelude.fate, gamelog::detail::FileFate::unreadable);
}

TEST_F(WalkTest, ThreadsChangeNothing) {
  for (int i = 0; i < 300; ++i) {
    const std::string name = std::to_string(1000 + i) + "&tw=" + std::to_string(i % 4) + ".mjlog";
    const int type = i % 3 == 0 ? SANMA_JOUKYUU : i % 3 == 1 ? HOUOU_TONNAN : IPPAN_TONPU;
    std::string bytes = gzip(log_text(type, i % 7 == 0 ? "" : "lobby=\"0\""));
    if (i % 11 == 0) bytes = "garbage";
    if (i % 13 == 0) bytes = gzip(log_text(type, "lobby=\"0\"") + "SKIP");
    add(i % 5 == 0 ? "sub/" + name : name, bytes);
  }
  for (const gamelog::Filters filters :
       {gamelog::Filters{0, 0, 3, 0}, gamelog::Filters{0, 0, 1, 40},
        gamelog::Filters{4, 2, 1, 7}}) {
    const std::vector<std::string> one_thread = run(filters, gamelog::ErrorGroup::overall, 1);
    const std::vector<std::string> one_thread_errors = errors;
    for (const unsigned threads : {2u, 3u, 8u}) {
      EXPECT_EQ(run(filters, gamelog::ErrorGroup::overall, threads), one_thread);
      EXPECT_EQ(errors, one_thread_errors);
    }
  }
}

// A gzip member whose header checksum does not match its header is damaged
// data, the file's line is E1-7 or E3-4 and it does not count; with a
// matching checksum the file reads as any other.
TEST_F(WalkTest, HeaderChecksumThatDoesNotMatchMakesTheFileDamaged) {
  const std::string text = log_text(HOUOU_TONNAN, "lobby=\"0\"");
  add("2&tw=0.mjlog", test_support::gzip_with_header_checksum(text, true));
  add("1&tw=0.mjlog", test_support::gzip_with_header_checksum(text, false));

  EXPECT_EQ(run({0, 0, 1, 10}), std::vector<std::string>{game("2&tw=0.mjlog seat=0 room=0")});
  EXPECT_EQ(errors, std::vector<std::string>{"E1-7 in [" + game("1&tw=0.mjlog") + "]"});
  EXPECT_EQ(run({0, 0, 1, 10}, gamelog::ErrorGroup::hands).size(), 1u);
  EXPECT_EQ(errors, std::vector<std::string>{"E3-4 in [" + game("1&tw=0.mjlog") + "]"});
}

}  // namespace
