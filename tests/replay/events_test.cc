// What each tag means to the replay, and the values that do not read.
#include "replay/events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamelog/tags.h"

namespace {

using replay::EventKind;

// Reads just the first tag of the text, so a case must put the tag under test there. The scan is
// checked with EXPECT because the ASSERT macros return without a value and cannot be used in a
// function that returns an Event.
replay::Event event_of(std::string_view text) {
  gamelog::Tag tag;
  gamelog::TagScanner scanner(text);
  EXPECT_TRUE(scanner.next(tag));
  return replay::read_event(tag);
}

// Copies the first size entries and leaves out whatever the array holds behind them, so that a
// list can be compared with a plain vector. With size 0 both iterators are equal and the result is
// empty.
std::vector<int> listed(const replay::TileList& list) {
  return {list.tiles.begin(), list.tiles.begin() + list.size};
}

// Each tag's kind, seat and tile; a value that does not read leaves the tag unreadable, which
// makes its round inconsistent.
TEST(Events, KindSeatTileAndReadability) {
  // One row: a tag and what reading it must give. Seat and tile are not compared when readable is
  // false, so the numbers in such a row promise nothing.
  struct Case {
    const char* name;
    const char* tag;
    EventKind kind;
    bool readable;
    int seat;
    int tile;
  };
  // A draw or discard letter gives the seat by its place in T, U, V, W or D, E, F, G, so F0 is
  // tile 0 discarded by seat 2. Tile ids run from 0 to 135, and rows stand on both sides of that
  // limit. For a round start the tile is the indicator, the sixth number of the seed, which is why
  // a seed of five numbers does not read.
  const Case cases[] = {
      {"draw", "<T12/>", EventKind::draw, true, 0, 12},
      {"draw of the last tile id", "<W135/>", EventKind::draw, true, 3, 135},
      {"discard", "<F0/>", EventKind::discard, true, 2, 0},
      {"tile id above 135", "<G136/>", EventKind::discard, false, 3, 0},
      {"digits that overflow", "<D99999999999/>", EventKind::discard, false, 0, 0},
      {"a blank before the slash is no draw", "<T12 />", EventKind::none, true, 0, 0},
      {"a name that starts with a draw letter", R"(<TAIKYOKU oya="0"/>)", EventKind::none, true, 0,
       0},
      {"a player back at the table", R"(<UN n1="b"/>)", EventKind::none, true, 0, 0},
      {"a further dora indicator", R"(<DORA hai="50" />)", EventKind::dora, true, 0, 50},
      {"an indicator that is no number", R"(<DORA hai="5a"/>)", EventKind::dora, false, 0, 0},
      {"call", R"(<N who="2" m="10535" />)", EventKind::call, true, 2, 0},
      {"call without its code", R"(<N who="2" />)", EventKind::call, false, 2, 0},
      {"call by seat 4", R"(<N who="4" m="10535" />)", EventKind::call, false, 0, 0},
      {"riichi declared", R"(<REACH who="1" step="1"/>)", EventKind::riichi_declared, true, 1, 0},
      {"riichi accepted", R"(<REACH who="1" ten="250,250,240,250" step="2"/>)",
       EventKind::riichi_accepted, true, 1, 0},
      {"riichi of no step", R"(<REACH who="1" step="3"/>)", EventKind::riichi_declared, false, 1,
       0},
      {"riichi without a step", R"(<REACH who="1"/>)", EventKind::riichi_declared, false, 1, 0},
      {"drawn round", R"(<RYUUKYOKU type="yao9" ba="0,0" />)", EventKind::drawn_round, true, 0, 0},
      {"an element that only starts like a win", R"(<AGARIX who="0"/>)", EventKind::none, true, 0,
       0},
      {"win without machi", R"(<AGARI hai="1,2" who="0" fromWho="1"/>)", EventKind::win, false, 0,
       0},
      {"win without its hand", R"(<AGARI machi="2" who="0" fromWho="1"/>)", EventKind::win, false,
       0, 0},
      {"win from seat 5", R"(<AGARI hai="1,2" machi="2" who="0" fromWho="5"/>)", EventKind::win,
       false, 0, 0},
      {"round start", R"(<INIT seed="0,0,0,1,2,27" hai0="1,2"/>)", EventKind::round_start, true, 0,
       27},
      {"round start with five seed numbers", R"(<INIT seed="0,0,0,1,27" hai0="1,2"/>)",
       EventKind::round_start, false, 0, 0},
      {"round start whose indicator is above 135", R"(<INIT seed="0,0,0,1,2,136"/>)",
       EventKind::round_start, false, 0, 0},
      {"round start with a tile id above 135", R"(<INIT seed="0,0,0,1,2,27" hai2="1,136"/>)",
       EventKind::round_start, false, 0, 27},
      {"round start with an empty piece", R"(<INIT seed="0,0,0,1,2,27" hai1="1,,2"/>)",
       EventKind::round_start, false, 0, 27},
      {"the root element swallowed by the first tag",
       R"(<mjloggm ver="2.3"><INIT seed="0,0,0,1,2,27" hai0="5"/>)", EventKind::round_start, true,
       0, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const replay::Event event = event_of(c.tag);
    EXPECT_EQ(event.kind, c.kind);
    EXPECT_EQ(event.readable, c.readable);
    // The kind is checked before this point because an unreadable tag must still say what it was
    // meant to be.
    if (!c.readable) continue;
    EXPECT_EQ(event.seat, c.seat);
    EXPECT_EQ(event.tile, c.tile);
  }
}

// The hand lists: each seat's starting tiles, and a win's hai rather than its doraHai.
TEST(Events, TileLists) {
  // The ids are expected in the order written, so 5,1,9 stays unsorted. An empty attribute gives
  // an empty list, unlike the empty piece in 1,,2 above, which makes the tag unreadable.
  const replay::Event start =
      event_of(R"(<INIT seed="0,0,0,1,2,27" hai0="5,1,9" hai1="" hai2="135" hai3="0,4"/>)");
  EXPECT_EQ(listed(start.hands[0]), (std::vector<int>{5, 1, 9}));
  EXPECT_EQ(listed(start.hands[1]), std::vector<int>{});
  EXPECT_EQ(listed(start.hands[2]), std::vector<int>{135});
  EXPECT_EQ(listed(start.hands[3]), (std::vector<int>{0, 4}));

  // The winner is seat 1, yet the hand is expected in hands[0]: a win has a single list, kept in
  // the first place whoever wins. Since doraHai is written before hai, taking the first list in
  // the tag would give 7 instead.
  const replay::Event win =
      event_of(R"(<AGARI doraHai="7" hai="3,4,5" m="10535" machi="5" who="1" fromWho="3" />)");
  EXPECT_EQ(win.kind, EventKind::win);
  EXPECT_EQ(listed(win.hands[0]), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(win.seat, 1);
  EXPECT_EQ(win.from_seat, 3);

  // The code is expected as the plain number in m, not split into its parts.
  const replay::Event call = event_of(R"(<N who="2" m="10535" />)");
  EXPECT_EQ(call.meld_code, 10535u);
}

// A list longer than any hand does not read.
TEST(Events, OverlongListIsUnreadable) {
  // Fifteen ids, one more than the fourteen tiles of a full hand. Each is valid and none repeats,
  // so the length alone can make the list unreadable.
  const replay::Event win = event_of(
      R"(<AGARI hai="0,1,2,3,4,5,6,7,8,9,10,11,12,13,14" machi="5" who="1" fromWho="1" />)");
  EXPECT_FALSE(win.readable);
}

// A round's number, dealer and scores, read for the reports that need them; whether the dealer
// and the number of scores fit the game is theirs to judge.
TEST(Events, RoundStanding) {
  // Here readable is the flag of the standing, which is separate from the flag of the whole event.
  struct Case {
    const char* name;
    const char* tag;
    bool readable;
    std::uint32_t round_number;
    std::uint32_t dealer;
    int score_count;
    std::array<std::int32_t, 4> scores;
  };
  // The round number is the first number of the seed. With five scores the count is 5 but only the
  // first four are kept; with two, the remaining places are 0. The limit on a score is nine
  // digits, not the range of the type: 1000000000 would fit 32 bits and is still refused. Dealer 9
  // reads, while a sign before the dealer does not.
  const Case cases[] = {
      {"as the service writes it",
       R"(<INIT seed="7,1,0,1,2,27" ten="312,-5,201,292" oya="3"/>)",
       true,
       7,
       3,
       4,
       {312, -5, 201, 292}},
      {"three players",
       R"(<INIT seed="4,0,0,1,2,27" ten="350,350,350,0" oya="1"/>)",
       true,
       4,
       1,
       4,
       {350, 350, 350, 0}},
      {"more than four scores",
       R"(<INIT seed="0,0,0,1,2,27" ten="1,2,3,4,5" oya="0"/>)",
       true,
       0,
       0,
       5,
       {1, 2, 3, 4}},
      {"nine digits and a sign",
       R"(<INIT seed="0,0,0,1,2,27" ten="-999999999,0" oya="9"/>)",
       true,
       0,
       9,
       2,
       {-999999999, 0, 0, 0}},
      {"a score of ten digits",
       R"(<INIT seed="0,0,0,1,2,27" ten="1000000000,0" oya="0"/>)",
       false,
       0,
       0,
       0,
       {}},
      {"a score that is no number",
       R"(<INIT seed="0,0,0,1,2,27" ten="25a,0" oya="0"/>)",
       false,
       0,
       0,
       0,
       {}},
      {"without scores", R"(<INIT seed="0,0,0,1,2,27" oya="0"/>)", false, 0, 0, 0, {}},
      {"without a dealer",
       R"(<INIT seed="0,0,0,1,2,27" ten="250,250,250,250"/>)",
       false,
       0,
       0,
       0,
       {}},
      {"a dealer with a sign",
       R"(<INIT seed="0,0,0,1,2,27" ten="250" oya="+1"/>)",
       false,
       0,
       0,
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const replay::Event event = event_of(c.tag);
    EXPECT_TRUE(event.readable);  // the replay itself reads on
    EXPECT_EQ(event.standing.readable, c.readable);
    // The round number belongs to the event itself, but it too is compared only when the standing
    // reads.
    if (!c.readable) continue;
    EXPECT_EQ(event.round_number, c.round_number);
    EXPECT_EQ(event.standing.dealer, c.dealer);
    EXPECT_EQ(event.standing.score_count, c.score_count);
    EXPECT_EQ(event.standing.scores, c.scores);
  }
}

}  // namespace
