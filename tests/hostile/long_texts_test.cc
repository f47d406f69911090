// Texts far beyond any real game through both per-game steps. The steps look
// at each character a bounded number of times, so these end in moments; a
// step that went back over the rest of the text at each "<" would take hours
// (the suite's CTest time limit stops it).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "gamelog/patterns.h"
#include "gamelog/walk.h"
#include "hands/tally.h"
#include "overall/scan.h"

namespace {

constexpr std::size_t HUNDRED_MIB = std::size_t{100} << 20;
constexpr std::size_t MILLION = 1'000'000;

constexpr const char* HEADER =
    R"(<mjloggm ver="2.3"><GO type="169" lobby="0"/><UN dan="10,11,12,13")"
    R"( rate="1500.00,1600.00,1700.00,1800.00" owari="250,10.0,250,20.0,250,-10.0,250,-20.0"/>)"
    R"(<INIT oya="0"/>)";
constexpr const char* PLAYER_WIN =
    R"(AGARI ten="30,1000,0" yaku="1,1" who="0" fromWho="0" sc="250,10,250,-4,250,-3,250,-3"/>)";

struct LongText {
  const char* name;
  std::string text;
  std::int64_t wins;  // the player's wins that both steps count
};

TEST(LongTexts, BothStepsEndAndCountWhatTheyFind) {
  const LongText cases[] = {
      {"one line without an end",
       HEADER + std::string("<AGARI who=\"0\" ") + std::string(HUNDRED_MIB, 'x'), 0},
      {"a million < without an end", HEADER + std::string(MILLION, '<'), 0},
      {"a million < before one end", HEADER + std::string(MILLION, '<') + PLAYER_WIN, 1},
      {"a million lines that open a tag",
       [] {
         std::string text = HEADER;
         for (std::size_t i = 0; i < MILLION; ++i) text += "<AGARI\n";
         return text + "<" + PLAYER_WIN;
       }(),
       1},
  };
  for (const LongText& c : cases) {
    const gamelog::GameInput game{"x&tw=0.mjlog", 0, c.text, 169, 0, 0, gamelog::seat_markers(0)};

    const overall::GameResult scanned = overall::scan_game(game, gamelog::PlayerFilter::four);
    EXPECT_TRUE(scanned.counted) << c.name;
    EXPECT_EQ(overall::all(scanned.counters.rounds), 1) << c.name;
    EXPECT_EQ(overall::all(scanned.counters.wins), c.wins) << c.name;
    EXPECT_TRUE(scanned.errors.empty()) << c.name;

    const hands::GameResult tallied = hands::tally_game(game);
    EXPECT_EQ(tallied.counters.wins, c.wins) << c.name;
    EXPECT_TRUE(tallied.errors.empty()) << c.name;
  }
}

}  // namespace
