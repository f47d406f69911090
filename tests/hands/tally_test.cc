#include "hands/tally.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gamelog/path_text.h"
#include "gamelog/patterns.h"
#include "hands/hands.h"
#include "support/test_support.h"

namespace {

using gamelog::ErrorCode;
using hands::Counters;
using hands::GameResult;

GameResult tally(const std::string& tags, int player_seat = 0) {
  const std::string text = R"(<mjloggm ver="2.3"><GO type="169" lobby="0"/>)" + tags + "</mjloggm>";
  const gamelog::GameInput game{
      "x&tw=0.mjlog", player_seat, text, 169, 0, 0, gamelog::seat_markers(player_seat)};
  return hands::tally_game(game);
}

std::string win(int who, const std::string& ten, const std::string& lists) {
  return R"(<AGARI ba="0,0" hai="1,2" ten=")" + ten + "\" " + lists + R"( who=")" +
         std::to_string(who) + R"(" fromWho="1" sc="0,0,0,0,0,0,0,0" />)";
}

struct Classes {
  std::int64_t han1, han2, han3, rank0, rank1, rank2, rank3, rank4, rank5;
  bool operator==(const Classes&) const = default;
};

Classes classes(const Counters& c) {
  return {c.one_han_wins, c.two_han_wins, c.three_han_wins, c.below_mangan_wins, c.mangan_wins,
          c.haneman_wins, c.baiman_wins,  c.sanbaiman_wins, c.yakuman_wins};
}

TEST(WinningHandTally, ClassesByHanAndFu) {
  struct Case {
    const char* fu;
    const char* yaku;
    Classes expected;
  };
  const Case cases[] = {
      {"60", "1,1,8,2", {0, 0, 1, 0, 1, 0, 0, 0, 0}},    // 3 han 60 fu: mangan
      {"50", "1,1,8,2", {0, 0, 1, 1, 0, 0, 0, 0, 0}},    // 3 han 50 fu
      {"30", "1,1,52,3", {0, 0, 0, 0, 1, 0, 0, 0, 0}},   // 4 han 30 fu: mangan
      {"25", "22,2,52,2", {0, 0, 0, 1, 0, 0, 0, 0, 0}},  // 4 han 25 fu
      {"30", "8,1", {1, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"30", "8,1,7,1", {0, 1, 0, 1, 0, 0, 0, 0, 0}},
      {"30", "1,1,52,4", {0, 0, 0, 0, 1, 0, 0, 0, 0}},   // 5
      {"30", "35,6,52,1", {0, 0, 0, 0, 0, 1, 0, 0, 0}},  // 7
      {"30", "35,6,52,2", {0, 0, 0, 0, 0, 0, 1, 0, 0}},  // 8
      {"30", "35,6,52,4", {0, 0, 0, 0, 0, 0, 1, 0, 0}},  // 10
      {"30", "35,6,52,5", {0, 0, 0, 0, 0, 0, 0, 1, 0}},  // 11
      {"30", "35,6,52,6", {0, 0, 0, 0, 0, 0, 0, 1, 0}},  // 12
      {"30", "35,6,52,7", {0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 13: no class
      {"30", "52,0", {0, 0, 0, 0, 1, 0, 0, 0, 0}},       // 0 han falls to "below 6"
  };
  for (const Case& c : cases) {
    const GameResult result =
        tally(win(0, std::string(c.fu) + ",1000,0", "yaku=\"" + std::string(c.yaku) + "\""));
    EXPECT_EQ(classes(result.counters), c.expected) << c.fu << " fu, " << c.yaku;
    EXPECT_EQ(result.counters.wins, 1);
  }
}

TEST(WinningHandTally, YakuAndDoraEntries) {
  const Counters c =
      tally(win(0, "30,1000,0", R"(yaku="10,1,14,1,52,3,53,0,54,1")") +
            win(0, "30,1000,0", R"(yaku="10,1,36,1")") + win(1, "30,1000,0", R"(yaku="1,1")"))
          .counters;
  EXPECT_EQ(c.wins, 2);  // another seat's win counts nowhere
  EXPECT_EQ(c.yaku_counts, (std::map<std::int32_t, std::int64_t>{
                               {10, 2}, {14, 1}, {36, 1}, {52, 3}, {53, 0}, {54, 1}}));
}

TEST(WinningHandTally, DeclaredAndCountedYakuman) {
  // A double yakuman counts both codes and reads nothing more.
  Counters c = tally(win(0, "40,64000,5", R"(yakuman="39,40")")).counters;
  EXPECT_EQ(c.yakuman_wins, 1);
  EXPECT_EQ(c.yaku_counts, (std::map<std::int32_t, std::int64_t>{{39, 1}, {40, 1}}));
  EXPECT_EQ(classes(c), (Classes{0, 0, 0, 0, 0, 0, 0, 0, 1}));

  // A counted yakuman: entry 99, its yaku and dora, and the class of its han sum.
  c = tally(win(0, "30,32000,5", R"(yaku="1,1,35,6,52,6")")).counters;
  EXPECT_EQ(c.yaku_counts,
            (std::map<std::int32_t, std::int64_t>{{1, 1}, {35, 1}, {52, 6}, {99, 1}}));
  EXPECT_EQ(classes(c), (Classes{0, 0, 0, 0, 0, 0, 0, 0, 1}));
  c = tally(win(0, "30,32000,5", R"(yaku="1,1,35,6,52,4")")).counters;  // 11 han
  EXPECT_EQ(classes(c), (Classes{0, 0, 0, 0, 0, 0, 0, 1, 1}));
}

// A win whose tag lacks what a step needs writes its line and keeps what
// was counted before that step; nothing of the rest of the tag counts, no
// class either, and the next win of the game counts as usual.
TEST(WinningHandTally, ErrorsKeepWhatWasCounted) {
  struct Case {
    std::string tag;
    ErrorCode code;
    std::int64_t rank5;
    std::map<std::int32_t, std::int64_t> yaku;
  };
  const Case cases[] = {
      {win(0, "", R"(yaku="1,1")"), ErrorCode::E4_1, 0, {}},
      {R"(<AGARI ten="30,x,0" yaku="1,1" who="0" />)", ErrorCode::E4_1, 0, {}},
      {win(0, "30,1000,0", ""), ErrorCode::E4_3, 0, {}},
      {win(0, "30,1000,0", R"(yaku="1,1,")"), ErrorCode::E4_3, 0, {}},
      {win(0, "30,32000,5", ""), ErrorCode::E4_3, 1, {{99, 1}}},
      // A yakuman list that cannot be read still makes a declared yakuman:
      // no counted yakuman (entry 99), and its yaku list is not read.
      {win(0, "40,32000,5", R"(yakuman="39,,42" yaku="1,1")"), ErrorCode::E4_3, 1, {}},
      {win(0, "40,32000,5", R"(yakuman="39,")"), ErrorCode::E4_3, 1, {}},
      {win(0, "40,32000,5", R"(yakuman="12345678901" yaku="1,1,35,6,52,6")"),
       ErrorCode::E4_3,
       1,
       {}},
      {win(0, "40,32000,5", R"(yakuman="-39")"), ErrorCode::E4_3, 1, {}},
  };
  for (const Case& c : cases) {
    const GameResult result = tally(c.tag + win(0, "30,1000,0", R"(yaku="8,1")"));
    EXPECT_EQ(result.errors, std::vector<ErrorCode>{c.code}) << c.tag;
    EXPECT_EQ(result.counters.wins, 2) << c.tag;
    EXPECT_EQ(result.counters.yakuman_wins, c.rank5) << c.tag;
    auto expected = c.yaku;
    ++expected[8];  // the next win of the game still counts
    EXPECT_EQ(result.counters.yaku_counts, expected) << c.tag;
    // Only the next win, of 1 han, has a class.
    EXPECT_EQ(classes(result.counters), (Classes{1, 0, 0, 1, 0, 0, 0, 0, c.rank5})) << c.tag;
  }
}

// The same through the walk, from a file: the win's line is E4-3 with the
// file's path, and the report's counters hold the yakuman win but no counted
// yakuman and none of its yaku.
TEST(WinningHandTally, BadYakumanListThroughTheWalk) {
  test_support::TempDir dir;
  const std::string path = dir.text() + "/logs" + gamelog::PATH_SEPARATOR + "1&tw=0.mjlog";
  test_support::write_file(
      path,
      test_support::gzip(R"(<mjloggm ver="2.3"><GO type="169" lobby="0"/>)" +
                         win(0, "40,32000,5", R"(yakuman="39,,42" yaku="1,1")") + "</mjloggm>"));
  const auto log_file = dir.path() / "errors.log";
  hands::Aggregation aggregation;
  {
    gamelog::ErrorLog error_log(log_file);
    EXPECT_EQ(gamelog::walk(dir.text() + "/logs", {}, gamelog::FileErrorFamily::e3, error_log,
                            aggregation)
                  .status,
              gamelog::WalkStatus::completed);
  }
  const Counters& c = aggregation.counters();
  EXPECT_EQ(c.games, 1);
  EXPECT_EQ(c.wins, 1);
  EXPECT_EQ(classes(c), (Classes{0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_TRUE(c.yaku_counts.empty());
  EXPECT_EQ(test_support::error_messages(log_file),
            std::vector<std::string>{"E4-3 in [" + path + "]"});
}

}  // namespace
