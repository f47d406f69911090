// The replay of whole rounds: sound logs replay to their end, and each way a log can be
// damaged or hand-edited makes its round inconsistent for the reason it should.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "log_script.h"
#include "replay/game.h"

namespace {

using replay::Fault;
using replay_test::LogScript;

constexpr std::array<std::string_view, 4> HANDS = {
    "123m456p789s1122z",
    "11m99m11p99p11s99s5z",
    "24m68m24p68p24s68s6z",
    "3333p5577s34777z",
};

Fault replay_text(const std::string& text, int players = 4) {
  return replay::replay_game(text, players, [](const replay::Event&, const replay::Replay&) {});
}

// Every kind of event in one game: chi, pon, closed, added and open kans with their
// replacement draws and dora, riichi, a double ron; a round robbed of its added kan; a round
// cut off by the next round start; tags the replay passes over.
std::string sound_game() {
  LogScript s;
  s.deal(HANDS, "9p");
  s.draw(0, "5z").discard(0, "5z").draw(1, "3m").discard(1, "3m");
  s.chi(2, "24m").discard(2, "6z");
  s.draw(3, "3s").discard(3, "3s").draw(0, "7m").discard(0, "7m");
  s.draw(1, "5s").discard(1, "5s").pon(3).discard(3, "3z");
  s.draw(0, "2s").discard(0, "2s").draw(1, "2z").discard(1, "2z").pon(0).discard(0, "1z");
  s.tag(R"(<BYE who="2" />)").tag(R"(<UN n2="c" />)");
  s.draw(1, "4s").discard(1, "4s").draw(2, "7p").discard(2, "7p");
  s.draw(3, "8p").closed_kan(3, "3p").dora("1s").draw(3, "8s").discard(3, "8p");
  s.draw(0, "2z").added_kan(0, "2z").draw(0, "9m").dora("2s").discard(0, "9m");
  s.draw(1, "7z").discard(1, "7z").open_kan(3).draw(3, "1z").dora("3s").discard(3, "1z");
  s.draw(0, "3s").declare_riichi(0).discard(0, "3s").accept_riichi(0);
  s.draw(1, "4p").discard(1, "4p").ron(0, 1).ron(2, 1);

  s.deal(HANDS, "9p");
  s.draw(0, "5z").discard(0, "5z").draw(1, "1m").discard(1, "1m").draw(2, "2m").discard(2, "2m");
  s.draw(3, "1p").discard(3, "1p").pon(1).discard(1, "5z");
  s.draw(2, "3m").discard(2, "3m").draw(3, "9p").discard(3, "9p").draw(0, "6s").discard(0, "6s");
  s.draw(1, "1p").added_kan(1, "1p").ron(2, 1);

  s.deal(HANDS, "9p").draw(0, "4z").discard(0, "4z");
  s.deal(HANDS, "9p").draw(0, "4z").discard(0, "4z").exhaustive_draw().dora("1s");
  return s.text();
}

// Three players: a north set aside and won on, the fourth seat dealt nothing.
std::string three_player_game() {
  LogScript s(3);
  s.deal({"123m456p789s1124z", "11m99m11p99p11s99s4z", "24m68m24p68p24s68s4z", ""}, "9p");
  s.draw(0, "4z").kita(0).draw(0, "5z").discard(0, "5z");
  s.draw(1, "3z").kita(1).ron(2, 1);
  return s.text();
}

TEST(Replay, SoundGamesReplayToTheirEnd) {
  std::map<replay::EventKind, int> seen;
  const auto count = [&seen](const replay::Event& event, const replay::Replay&) {
    ++seen[event.kind];
  };
  EXPECT_EQ(replay::replay_game(sound_game(), 4, count), Fault::none);
  // Every event was taken for what it is, none passed over.
  EXPECT_EQ(seen[replay::EventKind::round_start], 4);
  EXPECT_EQ(seen[replay::EventKind::call], 8);
  EXPECT_EQ(seen[replay::EventKind::dora], 4);
  EXPECT_EQ(seen[replay::EventKind::riichi_declared], 1);
  EXPECT_EQ(seen[replay::EventKind::riichi_accepted], 1);
  EXPECT_EQ(seen[replay::EventKind::win], 3);
  EXPECT_EQ(seen[replay::EventKind::drawn_round], 1);

  seen.clear();
  EXPECT_EQ(replay::replay_game(three_player_game(), 3, count), Fault::none);
  EXPECT_EQ(seen[replay::EventKind::call], 2);
  EXPECT_EQ(seen[replay::EventKind::win], 1);
}

// The three-player game played as a four-player one: its fourth seat was dealt nothing.
TEST(Replay, SeatCountComesFromTheGame) {
  EXPECT_EQ(replay_text(three_player_game(), 4), Fault::tile_twice);
}

// The start of every bad case: a round with a few events, seat 1 to draw next.
LogScript prefix() {
  LogScript s;
  s.deal(HANDS, "9p");
  s.draw(0, "5z").discard(0, "5z");
  return s;
}

// Tags written by hand, for what the script would not write.
std::string tile_tag(char letter, int tile) {
  return std::string("<") + letter + std::to_string(tile) + "/>";
}
std::string call_tag(int seat, std::uint32_t code) {
  return R"(<N who=")" + std::to_string(seat) + R"(" m=")" + std::to_string(code) + R"(" />)";
}
std::string win_tag(int winner, int from, const std::vector<int>& hai) {
  std::string list;
  for (const int tile : hai) list += (list.empty() ? "" : ",") + std::to_string(tile);
  return R"(<AGARI hai=")" + list + R"(" machi=")" + std::to_string(hai.back()) + R"(" who=")" +
         std::to_string(winner) + R"(" fromWho=")" + std::to_string(from) + R"(" />)";
}

// Each damage that a log can have, in a round that otherwise replays.
TEST(Replay, DamagedRoundsAreInconsistent) {
  struct Case {
    const char* name;
    std::function<void(LogScript&)> damage;
    Fault fault;
  };
  const Case cases[] = {
      {"a discard of a tile not in hand",
       [](LogScript& s) { s.draw(1, "3m").tag(tile_tag('E', 0)); }, Fault::not_in_hand},
      {"a discard of the tile just discarded by another seat",
       [](LogScript& s) {
         const int white = s.last_tile();
         s.draw(1, "3m").tag(tile_tag('E', white));
       },
       Fault::not_in_hand},
      // Seat 1 holds one 白; the pon needs two of its own.
      {"a call of tiles not held",
       [](LogScript& s) { s.tag(call_tag(1, (94u << 9) | 8 | (3u << 5) | 3)); },
       Fault::not_in_hand},
      {"a call of a discard after the next draw",
       [](LogScript& s) { s.draw(1, "3m").tag(call_tag(2, (94u << 9) | 8 | (3u << 5) | 2)); },
       Fault::not_latest_discard},
      {"a call of the caller's own discard",
       [](LogScript& s) { s.tag(call_tag(0, (94u << 9) | 8 | (3u << 5) | 1)); },
       Fault::not_latest_discard},
      // Seat 1 discards 3萬 copy 1 (id 9); the chi names copy 2 (id 10).
      {"a call naming another copy than the latest discard",
       [](LogScript& s) {
         s.draw(1, "3m").discard(1, "3m").tag(
             call_tag(2, (4u << 10) | (1u << 3) | (2u << 5) | 4 | 3));
       },
       Fault::not_latest_discard},
      {"a win whose hai lacks a tile",
       [](LogScript& s) { s.tag(R"(<AGARI hai="4,8,12" machi="12" who="1" fromWho="0" />)"); },
       Fault::win_mismatch},
      {"a tsumo before the winner's draw", [](LogScript& s) { s.tsumo(1); }, Fault::win_mismatch},
      // After the pon seat 3 holds the tiles of a seat about to discard, as after a draw.
      {"a tsumo right after a pon",
       [](LogScript& s) { s.draw(1, "5s").discard(1, "5s").pon(3).tsumo(3); },
       Fault::tsumo_not_after_draw},
      {"a tsumo with a tile the winner does not hold",
       [](LogScript& s) {
         s.draw(1, "3m");
         std::vector<int> hai = s.hand(1);
         hai.back() = 135;
         s.tag(win_tag(1, 1, hai));
       },
       Fault::win_mismatch},
      {"a ron after the next draw", [](LogScript& s) { s.draw(1, "3m").ron(2, 0); },
       Fault::win_mismatch},
      {"a ron of the discarder's own tile", [](LogScript& s) { s.ron(0, 0); }, Fault::win_mismatch},
      {"a draw after the round ended",
       [](LogScript& s) { s.draw(1, "3m").discard(1, "3m").ron(2, 1).draw(3, "3m"); },
       Fault::outside_round},
      {"a riichi after the round ended",
       [](LogScript& s) { s.exhaustive_draw().declare_riichi(1); }, Fault::outside_round},
      {"a second end of the round", [](LogScript& s) { s.exhaustive_draw().exhaustive_draw(); },
       Fault::outside_round},
      {"a tsumo after a ron", [](LogScript& s) { s.ron(1, 0).tsumo(2); }, Fault::outside_round},
      {"a second ron by the same winner", [](LogScript& s) { s.ron(1, 0).ron(1, 0); },
       Fault::outside_round},
      {"a discard before the seat's draw", [](LogScript& s) { s.discard(1, "5z"); },
       Fault::hand_size},
      {"two draws in a row", [](LogScript& s) { s.draw(1, "3m").draw(1, "4m"); }, Fault::hand_size},
      {"a tile id above 135", [](LogScript& s) { s.tag("<U136/>"); }, Fault::unreadable},
      {"a call whose code has impossible bits",
       [](LogScript& s) { s.tag(call_tag(1, (95u << 9) | 16 | 8 | 1)); }, Fault::impossible_call},
      {"a call without its code", [](LogScript& s) { s.tag(R"(<N who="1" />)"); },
       Fault::unreadable},
      {"a win without machi",
       [](LogScript& s) { s.tag(R"(<AGARI hai="1,2" who="1" fromWho="0" />)"); },
       Fault::unreadable},
      {"a riichi step that is no number",
       [](LogScript& s) { s.tag(R"(<REACH who="1" step="x"/>)"); }, Fault::unreadable},
      {"an added kan without its pon",
       [](LogScript& s) { s.draw(1, "5z").tag(call_tag(1, (93u << 9) | 16 | 1)); },
       Fault::impossible_call},
      {"a north in a four-player game",
       [](LogScript& s) { s.draw(1, "4z").tag(call_tag(1, (121u << 8) | 32)); },
       Fault::impossible_call},
      {"a draw of a tile in another seat's hand", [](LogScript& s) { s.tag(tile_tag('U', 0)); },
       Fault::tile_twice},
      {"a dora indicator in a seat's hand", [](LogScript& s) { s.tag(R"(<DORA hai="0" />)"); },
       Fault::tile_twice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogScript s = prefix();
    c.damage(s);
    EXPECT_EQ(replay_text(s.text()), c.fault);
  }
}

// Damage in the round start itself, and events before any round.
TEST(Replay, DamagedRoundStartsAreInconsistent) {
  const std::string good_hands =
      R"(hai0="0,1,2,3,4,5,6,7,8,9,10,11,12" hai1="13,14,15,16,17,18,19,20,21,22,23,24,25" )"
      R"(hai2="26,27,28,29,30,31,32,33,34,35,36,37,38" hai3="39,40,41,42,43,44,45,46,47,48,49,50,51")";
  struct Case {
    const char* name;
    std::string text;
    Fault fault;
  };
  const Case cases[] = {
      {"a sound start", R"(<INIT seed="0,0,0,1,2,100" )" + good_hands + "/>", Fault::none},
      {"a draw before the first round", R"(<T60/><INIT seed="0,0,0,1,2,100" )" + good_hands + "/>",
       Fault::outside_round},
      {"a riichi before the first round", R"(<REACH who="0" step="1"/>)", Fault::outside_round},
      {"a win before the first round", R"(<AGARI hai="1" machi="1" who="0" fromWho="0"/>)",
       Fault::outside_round},
      {"a starting hand of twelve tiles",
       R"(<INIT seed="0,0,0,1,2,100" hai0="0,1,2,3,4,5,6,7,8,9,10,11" )"
       R"(hai1="13,14,15,16,17,18,19,20,21,22,23,24,25" hai2="26,27,28,29,30,31,32,33,34,35,36,37,38" )"
       R"(hai3="39,40,41,42,43,44,45,46,47,48,49,50,51"/>)",
       Fault::tile_twice},
      {"a tile dealt twice to one seat",
       R"(<INIT seed="0,0,0,1,2,100" hai0="0,1,2,3,4,5,6,7,8,9,10,11,11" )"
       R"(hai1="13,14,15,16,17,18,19,20,21,22,23,24,25" hai2="26,27,28,29,30,31,32,33,34,35,36,37,38" )"
       R"(hai3="39,40,41,42,43,44,45,46,47,48,49,50,51"/>)",
       Fault::tile_twice},
      {"a tile dealt to two seats",
       R"(<INIT seed="0,0,0,1,2,100" hai0="0,1,2,3,4,5,6,7,8,9,10,11,13" )"
       R"(hai1="13,14,15,16,17,18,19,20,21,22,23,24,25" hai2="26,27,28,29,30,31,32,33,34,35,36,37,38" )"
       R"(hai3="39,40,41,42,43,44,45,46,47,48,49,50,51"/>)",
       Fault::tile_twice},
      {"the first indicator in a hand", R"(<INIT seed="0,0,0,1,2,0" )" + good_hands + "/>",
       Fault::tile_twice},
      {"a tile id above 135 in a hand",
       R"(<INIT seed="0,0,0,1,2,100" hai0="0,1,2,3,4,5,6,7,8,9,10,11,136" )"
       R"(hai1="13,14,15,16,17,18,19,20,21,22,23,24,25" hai2="26,27,28,29,30,31,32,33,34,35,36,37,38" )"
       R"(hai3="39,40,41,42,43,44,45,46,47,48,49,50,51"/>)",
       Fault::unreadable},
      {"a start without its seed", "<INIT " + good_hands + "/>", Fault::unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(replay_text(c.text), c.fault);
  }
}

// In a three-player game the fourth seat does nothing.
TEST(Replay, FourthSeatOfThreePlayersHoldsNothing) {
  LogScript s(3);
  s.deal({"123m456p789s1124z", "11m99m11p99p11s99s4z", "24m68m24p68p24s68s4z", ""}, "9p");
  s.tag("<W100/>");
  EXPECT_EQ(replay_text(s.text(), 3), Fault::hand_size);
}

// A chi takes the discard of the seat before the caller, counting round the table's seats.
TEST(Replay, ChiTakesTheDiscardOfTheSeatBefore) {
  struct Case {
    const char* name;
    int players;
    int discarder;
    int caller;
    Fault fault;
  };
  const Case cases[] = {
      {"the seat before", 4, 1, 2, Fault::none},
      {"round the table", 4, 3, 0, Fault::none},
      {"three players, round the table", 3, 2, 0, Fault::none},
      {"across the table", 4, 1, 3, Fault::chi_from_wrong_seat},
      {"the seat after", 4, 2, 1, Fault::chi_from_wrong_seat},
      {"three players, the seat after", 3, 1, 0, Fault::chi_from_wrong_seat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogScript s(c.players);
    s.deal({"24s111p222p333p11z", "24s444p555p666p22z", "24s777p888p999p33z",
            c.players == 4 ? "24s111m999m555s44z" : ""},
           "5z");
    s.draw(c.discarder, "3s").discard(c.discarder, "3s").chi(c.caller, "24s");
    EXPECT_EQ(replay_text(s.text(), c.players), c.fault);
  }
}

// A round that draws `draws` tiles, each discarded at once, the seats in turn from the dealer.
std::string round_of_draws(int players, int draws) {
  LogScript s(players);
  s.deal(players == 4 ? HANDS
                      : std::array<std::string_view, 4>{"123m456p789s1124z", "11m99m11p99p11s99s4z",
                                                        "24m68m24p68p24s68s4z", ""},
         "9p");
  std::vector<bool> out_of_wall(replay::TILE_COUNT);
  for (int seat = 0; seat < players; ++seat) {
    for (const int tile : s.hand(seat)) out_of_wall[tile] = true;
  }
  int seat = 0;
  for (int tile = 0; tile < replay::TILE_COUNT && draws > 0; ++tile) {
    if (out_of_wall[tile] || replay::kind_of(tile) == replay_test::kind_of_text("9p")) continue;
    s.tag(tile_tag("TUVW"[seat], tile)).tag(tile_tag("DEFG"[seat], tile));
    seat = (seat + 1) % players;
    --draws;
  }
  EXPECT_EQ(draws, 0) << "the wall has tiles enough for the test";
  return s.text();
}

// The wall holds 70 draws with four players and 55 with three, replacement tiles included.
TEST(Replay, NoRoundDrawsMoreThanTheWallHolds) {
  struct Case {
    int players;
    int draws;
    Fault fault;
  };
  for (const Case& c : {Case{4, 70, Fault::none}, Case{4, 71, Fault::wall_exceeded},
                        Case{3, 55, Fault::none}, Case{3, 56, Fault::wall_exceeded}}) {
    SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.draws) + " draws");
    EXPECT_EQ(replay_text(round_of_draws(c.players, c.draws), c.players), c.fault);
  }
}

// Every element of the rounds is one tag: one not closed by "/>" runs into the next tag, and
// one with a line end inside is in no tag at all, so either would vanish from the replay.
TEST(Replay, ElementsOfTheRoundsAreWholeTags) {
  LogScript s;
  s.deal(HANDS, "9p");
  s.draw(0, "5z").discard(0, "5z").draw(1, "3m").declare_riichi(1).discard(1, "3m");
  s.accept_riichi(1).chi(2, "24m").discard(2, "6z").ron(1, 2);
  s.deal(HANDS, "9p").draw(0, "4z").discard(0, "4z").draw(1, "4z").discard(1, "4z");
  s.draw(2, "2z").discard(2, "2z").exhaustive_draw();
  const std::string sound = s.text();
  ASSERT_EQ(replay_text(sound), Fault::none);

  struct Case {
    const char* name;
    const char* element;  // the first element that begins so is changed:
    const char* closing;  // its "/>" is replaced by this
    Fault fault;
  };
  const Case cases[] = {
      {"a win closed by \">\" alone", "<AGARI", ">", Fault::broken_element},
      {"a win with a line end inside", "<AGARI", "\n/>", Fault::broken_element},
      {"a riichi with a line end inside", "<REACH", "\n/>", Fault::broken_element},
      {"a call closed by \">\" alone", "<N ", ">", Fault::broken_element},
      {"a draw with a line end inside", "<V", "\n/>", Fault::broken_element},
      {"a round start with a line end inside", "<INIT", "\n/>", Fault::broken_element},
      {"the log's last end closed by \">\" alone", "<RYUUKYOKU", ">", Fault::broken_element},
      {"an element of no round closed by \">\" alone", "<TAIKYOKU", ">", Fault::none},
      {"an element of no round with a line end inside", "<GO", "\n/>", Fault::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = sound;
    text.replace(text.find("/>", text.find(c.element)), 2, c.closing);
    EXPECT_EQ(replay_text(text), c.fault);
  }

  // Line ends between tags hide nothing.
  std::string lines = sound;
  for (std::size_t at = lines.find("><"); at != std::string::npos; at = lines.find("><", at)) {
    lines.insert(++at, "\n");
  }
  EXPECT_EQ(replay_text(lines), Fault::none);
}

// What the seats hold and what everyone sees after a call: the discard leaves its river for
// the call, and counts once among the shown tiles.
TEST(Replay, CalledDiscardMovesFromRiverToCall) {
  LogScript s;
  s.deal(HANDS, "9p");
  s.draw(0, "5z").discard(0, "5z").draw(1, "3m").discard(1, "3m");
  const int three = s.last_tile();
  s.chi(2, "24m");
  const std::string text = s.text();

  replay::Replay replay(4);
  gamelog::TagScanner scanner(text);
  gamelog::Tag tag;
  while (scanner.next(tag)) ASSERT_TRUE(replay.apply(replay::read_event(tag)));

  EXPECT_FALSE(replay.seat(1).river.contains(three));
  EXPECT_EQ(replay.seat(1).river.size(), 0);
  EXPECT_EQ(replay.seat(0).river.size(), 1);
  const replay::SeatState& caller = replay.seat(2);
  EXPECT_EQ(caller.call_count, 1);
  EXPECT_TRUE(caller.has_open_call());
  EXPECT_EQ(caller.hand.size(), 11);
  // Shown: the indicator 9p, the white dragon in seat 0's river, and 2-3-4萬 of the chi.
  replay::TileCounts shown{};
  shown[replay_test::kind_of_text("9p")] = 1;
  shown[replay_test::kind_of_text("5z")] = 1;
  for (const char* kind : {"2m", "3m", "4m"}) shown[replay_test::kind_of_text(kind)] = 1;
  EXPECT_EQ(replay.shown(), shown);
  EXPECT_EQ(replay.offer().kind, replay::Offer::Kind::none);
}

}  // namespace
