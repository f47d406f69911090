#include "overall/scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamelog/patterns.h"

namespace {

using gamelog::ErrorCode;
using overall::all;
using overall::Counters;
using overall::GameResult;

constexpr const char* HEADER =
    R"(<mjloggm ver="2.3"><SHUFFLE seed="x" ref=""/><GO type="169" lobby="0"/>)"
    R"(<UN n0="a" dan="10,11,12,13" rate="1500.00,1600.00,1700.00,1800.00" sx="M,M,M,M"/>)"
    R"(<TAIKYOKU oya="0"/>)";
constexpr const char* OWARI = R"(<X owari="250,10.0,250,20.0,250,-10.0,250,-20.0" />)";

GameResult scan(const std::string& tags, int player_seat = 0,
                gamelog::PlayerFilter players = gamelog::PlayerFilter::four,
                const std::string& header = HEADER, const std::string& owari = OWARI,
                int room_code = 0) {
  const std::string text = header + tags + owari + "</mjloggm>";
  gamelog::GameInput game{
      "x&tw=0.mjlog", player_seat, text, 169, 0, room_code, gamelog::seat_markers(player_seat)};
  return overall::scan_game(game, players);
}

// A round start; `dealer` is the seat of oya.
std::string init(int dealer) {
  return R"(<INIT seed="0,0,0,1,2,3" ten="250,250,250,250" oya=")" + std::to_string(dealer) +
         R"(" hai0="1,2,3"/>)";
}

std::string win(int who, int from_who, const std::string& ten, const std::string& yaku,
                const std::string& sc) {
  return R"(<AGARI ba="0,0" hai="1,2" machi="2" ten=")" + ten + "\" " + yaku + R"( who=")" +
         std::to_string(who) + R"(" fromWho=")" + std::to_string(from_who) + R"(" sc=")" + sc +
         R"(" />)";
}

TEST(GameHeader, PlacementsAndOpponentSums) {
  const GameResult result = scan(init(0), 1);
  ASSERT_TRUE(result.counted);
  const Counters& c = result.counters;
  EXPECT_EQ(c.placements[0], 1);  // seat 1 has the top point value
  EXPECT_EQ(c.placements_by_room[0][0], 1);
  EXPECT_EQ(c.opponents_rank_sum, 10 + 12 + 13);
  EXPECT_EQ(c.opponents_rate_sum, 1500.0 + 1700.0 + 1800.0);
  EXPECT_EQ(c.final_point_sum, 20.0);
  EXPECT_EQ(c.rounds[overall::NON_DEALER], 1);
  EXPECT_EQ(c.rounds[overall::DEALER], 0);
}

TEST(GameHeader, ThreePlayerFormAndTies) {
  // Seat 3 is left out of every sum and of the placement in the three-player form.
  const std::string owari = R"(<X owari="300,30.0,250,30.0,200,-10.0,250,99.0" />)";
  const GameResult result = scan("", 0, gamelog::PlayerFilter::three, HEADER, owari, 3);
  const Counters& c = result.counters;
  EXPECT_EQ(c.placements[0], 1);  // an equal value does not lower the placement
  EXPECT_EQ(c.placements_by_room[0][3], 1);
  EXPECT_EQ(c.opponents_rank_sum, 11 + 12);
  EXPECT_EQ(c.opponents_rate_sum, 1600.0 + 1700.0);
  EXPECT_EQ(all(c.rounds), 0);

  // Placement 4 and beyond count as 4th.
  const std::string last = R"(<X owari="0,-50.0,0,1.0,0,2.0,0,3.0" />)";
  EXPECT_EQ(scan("", 0, gamelog::PlayerFilter::four, HEADER, last).counters.placements[3], 1);
  EXPECT_EQ(scan("", 0, gamelog::PlayerFilter::both, HEADER, last).counters.placements[3], 0);
  EXPECT_EQ(scan("", 0, gamelog::PlayerFilter::both, HEADER, last).counters.placements[2], 1);
}

TEST(GameHeader, MissingOrUnreadableAttributesSkipTheGame) {
  struct Case {
    std::string header;
    std::string owari;
    ErrorCode code;
  };
  const std::string go = R"(<GO type="169" lobby="0"/>)";
  const Case cases[] = {
      {go + R"(<UN rate="1.0,1.0,1.0,1.0"/>)", OWARI, ErrorCode::E1_4},
      {go + R"(<UN dan="1,1,1,99999999999"/>)", OWARI, ErrorCode::E1_4},
      {go + R"(<UN dan="1,1,1,1"/>)", OWARI, ErrorCode::E1_5},
      {go + R"(<UN dan="1,1,1,1" rate="1500x00,1.0,1.0,1.0"/>)", OWARI, ErrorCode::E1_5},
      {go + R"(<UN dan="1,1,1,1" rate="1.0,1.0,1.0,1.0"/>)", "", ErrorCode::E1_6},
      {go + R"(<UN dan="1,1,1,1" rate="1.0,1.0,1.0,1.0"/>)",
       R"(<X owari="0,1.0,0,2,0,3.0,0,4.0" />)", ErrorCode::E1_6},
  };
  for (const Case& c : cases) {
    const GameResult result = scan(init(0), 0, gamelog::PlayerFilter::four, c.header, c.owari);
    EXPECT_FALSE(result.counted) << c.header;
    EXPECT_EQ(result.errors, std::vector<ErrorCode>{c.code}) << c.header;
    EXPECT_EQ(all(result.counters.rounds), 0);
    EXPECT_EQ(result.counters.opponents_rate_sum, 0.0);
  }
  // The group of a seat that the three-player form leaves out is never read.
  const std::string header = go + R"(<UN dan="1,1,1,1" rate="1.0,1.0,1.0,9x9"/>)";
  EXPECT_TRUE(scan("", 0, gamelog::PlayerFilter::three, header).counted);
  EXPECT_FALSE(scan("", 3, gamelog::PlayerFilter::three, header).counted);
}

TEST(RoundScan, RiichiDeclaredButNeverAccepted) {
  // A ron on the declaration discard: step 2 never comes.
  const GameResult result =
      scan(init(1) + "<T1/><T2/>" + R"(<REACH who="0" step="1"/>)" +
           win(1, 0, "30,3900,0", R"(yaku="8,1")", "250,-39,250,39,250,0,250,0"));
  const Counters& c = result.counters;
  EXPECT_EQ(c.riichi_declarations[1], 1);
  EXPECT_EQ(c.riichi_declaration_turn_sum[1], 2);
  EXPECT_EQ(c.deal_ins[1], 1);
  EXPECT_EQ(c.deal_in_turn_sum[1], 2);
  EXPECT_EQ(c.riichi_deal_ins[1], 0);
  EXPECT_EQ(c.losses[1], -3900);
  EXPECT_EQ(c.riichi_losses[1], 0);
}

TEST(RoundScan, RiichiAcceptedThenARonWin) {
  const GameResult result = scan(
      init(1) + "<T1/>" + R"(<REACH who="0" step="1"/><D1/><REACH who="0" step="2"/>)" + "<T2/>" +
      win(0, 2, "40,8000,1", R"(yaku="1,1,2,1,53,2")", "240,90,250,0,250,-80,250,0"));
  const Counters& c = result.counters;
  EXPECT_EQ(c.gains[1], 8000);
  EXPECT_EQ(c.riichi_gains[1], 8000);
  EXPECT_EQ(c.losses[1], 0);
  EXPECT_EQ(c.riichi_losses[1], 0);
  EXPECT_EQ(c.riichi_wins[1], 1);
  EXPECT_EQ(c.riichi_ron_wins[1], 1);
  EXPECT_EQ(c.riichi_tsumo_wins[1], 0);
  EXPECT_EQ(c.riichi_ippatsu_ron_wins[1], 1);  // code 2 without code 0
  EXPECT_EQ(c.riichi_ura_dora_tiles[1], 2);
  EXPECT_EQ(c.win_dora_tiles[1], 2);
  EXPECT_EQ(c.riichi_mangan_wins[1], 1);
  EXPECT_EQ(c.mangan_wins[1], 1);
  EXPECT_EQ(c.win_turn_sum[1], 2);
  EXPECT_EQ(c.riichi_win_turn_sum[1], 2);
  EXPECT_EQ(c.riichi_win_point_sum[1], 8000);
}

TEST(RoundScan, RiichiThenATenpaiExhaustiveDraw) {
  const GameResult result =
      scan(init(0) + R"(<REACH who="0" step="1"/><REACH who="0" step="2"/>)" +
           R"(<RYUUKYOKU ba="0,1" sc="240,15,250,-5,250,-5,250,-5" hai0="1,2,3" />)");
  const Counters& c = result.counters;
  EXPECT_EQ(c.riichi_draws[0], 1);
  EXPECT_EQ(c.exhaustive_draws[0], 1);
  EXPECT_EQ(c.tenpai_draws[0], 1);
  EXPECT_EQ(c.losses[0], -1000);
  EXPECT_EQ(c.riichi_losses[0], -1000);
  EXPECT_EQ(c.gains[0], 1500);
  EXPECT_EQ(c.draw_gains[0], 1500);
  EXPECT_EQ(c.riichi_gains[0], 1500);
}

TEST(RoundScan, AbortiveDrawNeverReadsItsScore) {
  const GameResult result =
      scan(init(1) + R"(<REACH who="0" step="2"/>)" +
           R"(<RYUUKYOKU type="yao9" ba="0,0" sc="250,50,250,0,250,0,250,0" hai0="1" />)" +
           R"(<RYUUKYOKU type="kaze4" ba="0,0" />)");
  const Counters& c = result.counters;
  EXPECT_EQ(c.abortive_draws[1], 2);
  EXPECT_EQ(c.riichi_draws[1], 2);
  EXPECT_EQ(c.exhaustive_draws[1], 0);
  EXPECT_EQ(c.gains[1], 0);
  EXPECT_TRUE(result.errors.empty());
}

TEST(RoundScan, DoubleRon) {
  // The player discarded to both winners.
  const std::string both_on_me =
      win(1, 0, "30,2000,0", R"(yaku="8,1")", "250,-20,250,20,250,0,250,0") +
      win(2, 0, "30,7700,0", R"(yaku="8,1")", "250,-77,250,0,250,77,250,0");
  Counters c = scan(init(1) + "<T1/>" + both_on_me).counters;
  EXPECT_EQ(c.deal_ins[1], 2);
  EXPECT_EQ(c.deal_in_point_sum[1], 9700);
  EXPECT_EQ(c.deal_ins_7700_up[1], 1);
  EXPECT_EQ(c.deal_in_turn_sum[1], 2);
  EXPECT_EQ(c.losses[1], -9700);

  // The player is one of the two winners.
  const std::string me_and_another =
      win(0, 3, "30,2000,0", R"(yaku="8,1")", "250,20,250,0,250,0,250,-20") +
      win(2, 3, "30,7700,0", R"(yaku="8,1")", "250,0,250,0,250,77,250,-77");
  c = scan(init(0) + me_and_another).counters;
  EXPECT_EQ(c.wins[0], 1);
  EXPECT_EQ(c.ron_between_others[0], 1);
  EXPECT_EQ(c.mangan_wins[0], 0);  // a dealer needs 11600
  EXPECT_EQ(c.gains[0], 2000);
}

TEST(RoundScan, WinsWithAndWithoutAYakuList) {
  // A yakuman needs no yaku list and reads none.
  GameResult result = scan(
      init(0) + win(0, 0, "40,48000,5", R"(yakuman="39")", "250,480,250,-160,250,-160,250,-160"));
  EXPECT_EQ(result.counters.wins[0], 1);
  EXPECT_EQ(result.counters.mangan_wins[0], 1);
  EXPECT_TRUE(result.errors.empty());

  // Any other win without one is not counted; its score change is.
  result = scan(init(1) + win(0, 0, "30,1000,0", "", "250,10,250,-5,250,-5,250,0"));
  EXPECT_EQ(result.counters.wins[1], 0);
  EXPECT_EQ(result.counters.gains[1], 1000);
  EXPECT_EQ(result.errors, std::vector<ErrorCode>{ErrorCode::E2_5});
  EXPECT_TRUE(result.counted);

  // A list with a piece that is no number counts as missing.
  result = scan(init(1) + win(0, 0, "30,1000,0", R"(yaku="1,1,,1")", "250,10,250,-10,250,0,250,0"));
  EXPECT_EQ(result.counters.wins[1], 0);
  EXPECT_EQ(result.errors, std::vector<ErrorCode>{ErrorCode::E2_5});
}

TEST(RoundScan, YakuListCounters) {
  struct Case {
    std::string yaku;
    bool riichi;
    std::int64_t color, pinfu, dora, ura, ippatsu_tsumo, ippatsu_ron;
  };
  const Case cases[] = {
      {"1,1,52,2,54,1", true, 0, 0, 3, 0, 0, 0},
      {"0,1,2,1,1,1,7,1,35,6,34,3", true, 2, 1, 0, 0, 1, 0},
      {"2,1,7,1", false, 0, 1, 0, 0, 0, 0},  // no ippatsu without an accepted riichi
      {"53,1,53,2", false, 0, 0, 3, 3, 0, 0},
      {"7,1,52", true, 0, 1, 0, 0, 0, 0},  // a list ending on a code
  };
  for (const Case& c : cases) {
    const std::string riichi = c.riichi ? R"(<REACH who="0" step="2"/>)" : "";
    const Counters counters =
        scan(init(0) + riichi +
             win(0, 0, "30,3000,0", "yaku=\"" + c.yaku + "\"", "250,30,250,-10,250,-10,250,-10"))
            .counters;
    EXPECT_EQ(counters.one_suit_wins[0], c.color) << c.yaku;
    EXPECT_EQ(counters.pinfu_wins[0], c.pinfu) << c.yaku;
    EXPECT_EQ(counters.win_dora_tiles[0], c.dora) << c.yaku;
    EXPECT_EQ(counters.riichi_ura_dora_tiles[0], c.ura) << c.yaku;
    EXPECT_EQ(counters.riichi_ippatsu_tsumo_wins[0], c.ippatsu_tsumo) << c.yaku;
    EXPECT_EQ(counters.riichi_ippatsu_ron_wins[0], c.ippatsu_ron) << c.yaku;
  }
}

TEST(RoundScan, CallsOfEachKind) {
  struct Case {
    int m;
    bool counted;
  };
  const Case cases[] = {
      {4 + 8, true},    // chi or pon bits
      {72, true},       // pon
      {16 + 1, false},  // added kan, whatever its low bits
      {32, false},      // 北
      {513, true},      // a kan taken from another player
      {512, false},     // a kan of the player's own tiles
  };
  for (const Case& c : cases) {
    const std::string call = R"(<N who="0" m=")" + std::to_string(c.m) + R"(" />)";
    const Counters counters =
        scan(init(1) + "<T1/>" + call + call + R"(<N who="1" m="72" />)" +
             win(0, 2, "30,2000,0", R"(yaku="8,1")", "250,20,250,0,250,-20,250,0"))
            .counters;
    EXPECT_EQ(counters.called_rounds[1], c.counted ? 1 : 0) << c.m;
    EXPECT_EQ(counters.first_call_turn_sum[1], c.counted ? 2 : 0) << c.m;
    EXPECT_EQ(counters.call_wins[1], c.counted ? 1 : 0) << c.m;
    EXPECT_EQ(counters.win_turn_sum[1], c.counted ? 3 : 1) << c.m;
    EXPECT_EQ(counters.call_gains[1], c.counted ? 2000 : 0) << c.m;
  }
  // A call without a meld code is passed over without a line.
  const GameResult result = scan(init(1) + R"(<N who="0" />)");
  EXPECT_EQ(result.counters.called_rounds[1], 0);
  EXPECT_TRUE(result.errors.empty());
}

TEST(RoundScan, DrawMarkersMatchOtherTagsOfTheSameLetter) {
  // Seat 1 draws with "<U": a reconnection tag <UN .../> counts as a draw too.
  const Counters c =
      scan(init(1) + R"(<U1/><UN n1="a"/><U2/>)" +
               win(1, 1, "30,3000,0", R"(yaku="0,1")", "250,-10,250,30,250,-10,250,-10"),
           1)
          .counters;
  EXPECT_EQ(c.win_turn_sum[0], 3);  // seat 1 deals this round
  // Seat 0's "<T" of <TAIKYOKU .../> comes before the first round start, which resets it.
  const Counters first =
      scan(init(0) + win(0, 0, "30,3000,0", R"(yaku="0,1")", "250,30,250,-10,250,-10,250,-10"))
          .counters;
  EXPECT_EQ(first.win_turn_sum[0], 0);
}

TEST(RoundScan, TagLevelErrorsSkipTheRestOfTheTag) {
  struct Case {
    std::string tag;
    ErrorCode code;
    std::int64_t minus;  // what the score change left behind
  };
  const Case cases[] = {
      {R"(<AGARI ten="30,1000,0" yaku="1,1" who="0" fromWho="1" />)", ErrorCode::E2_1, 0},
      {R"(<AGARI ten="30,1000,0" yaku="1,1" who="0" fromWho="1" sc="0,9999999999,0,0,0,0,0,0" />)",
       ErrorCode::E2_1, 0},
      {R"(<AGARI ten="30,1000,0" yaku="1,1" fromWho="1" sc="0,-10,0,10,0,0,0,0" />)",
       ErrorCode::E2_2, -1000},
      {R"(<AGARI ten="30,1000,0" yaku="1,1" who="1" sc="0,-10,0,10,0,0,0,0" />)", ErrorCode::E2_3,
       -1000},
      {R"(<AGARI yaku="1,1" who="1" fromWho="0" sc="0,-10,0,10,0,0,0,0" />)", ErrorCode::E2_4,
       -1000},
      {R"(<RYUUKYOKU ba="0,0" hai0="1" />)", ErrorCode::E2_6, 0},
  };
  for (const Case& c : cases) {
    const GameResult result = scan(init(1) + c.tag);
    EXPECT_EQ(result.errors, std::vector<ErrorCode>{c.code}) << c.tag;
    EXPECT_EQ(result.counters.losses[1], c.minus) << c.tag;
    EXPECT_EQ(result.counters.deal_ins[1], 0) << c.tag;
    EXPECT_TRUE(result.counted);
  }
  // Another player's win without ten= is no concern of the player.
  EXPECT_TRUE(
      scan(init(1) + R"(<AGARI who="1" fromWho="2" sc="0,0,0,10,0,-10,0,0" />)").errors.empty());
}

TEST(RoundScan, AWinThatRanToItsEndAlsoMeetsTheDrawRule) {
  // Only a tag holding both markers can show it.
  // One tag: the AGARI's "/>" ends it only after the RYUUKYOKU text is inside.
  const std::string one_tag =
      R"(<AGARI ten="30,1000,0" yaku="1,1" who="0" fromWho="1" sc="0,10,0,-10,0,0,0,0" <RYUUKYOKU />)";
  Counters c = scan(init(1) + one_tag).counters;
  EXPECT_EQ(c.wins[1], 1);
  EXPECT_EQ(c.exhaustive_draws[1], 1);
  EXPECT_EQ(c.gains[1], 2000);  // the same change booked by both rules
  EXPECT_EQ(c.draw_gains[1], 1000);

  // A win that stopped early does not go on.
  const std::string stopped = R"(<AGARI who="1" fromWho="2" sc="0,0,0,10,0,-10,0,0" <RYUUKYOKU />)";
  c = scan(init(1) + stopped).counters;
  EXPECT_EQ(c.exhaustive_draws[1], 0);
  EXPECT_EQ(c.ron_between_others[1], 1);
}

}  // namespace
