// The record says exactly what the text says: a test may compute expected statistics from
// the record. Here the text is read back with the statistics' own rules and compared.
#include <gtest/gtest.h>

#include "loggen_test_support.h"

namespace {

using loggen_test::attribute;
using loggen_test::numbers;
using loggen_test::tag_name;
using loggen_test::tags_of;

constexpr std::string_view DRAW_LETTERS = "TUVW";

// The lowest set bit from 4 upwards decides, so the order of the tests matters: 12 has both 4 and
// 8 set and is a chi. With none of the four set, the low two bits tell an open kan, taken from
// another seat, from a closed one, where they are 0.
loggen::MeldKind meld_kind(long long m) {
  if (m & 4) return loggen::MeldKind::chi;
  if (m & 8) return loggen::MeldKind::pon;
  if (m & 16) return loggen::MeldKind::added_kan;
  if (m & 32) return loggen::MeldKind::kita;
  return (m & 3) ? loggen::MeldKind::open_kan : loggen::MeldKind::closed_kan;
}

// These three take another seat's discard in place of a draw, so they are a turn of their own. The
// other kinds are made in a turn that its draw has already counted.
bool counts_as_turn(loggen::MeldKind kind) {
  return kind == loggen::MeldKind::chi || kind == loggen::MeldKind::pon ||
         kind == loggen::MeldKind::open_kan;
}

// Widens the record's values to long long, so that they compare directly with what numbers()
// returns.
template <typename Array>
std::vector<long long> as_numbers(const Array& values) {
  return {values.begin(), values.end()};
}

// The sc attribute alternates score and change for each seat: "250,-10,240,10" gives -10, 10.
std::vector<long long> changes(std::string_view tag) {
  const auto sc = numbers(tag, "sc");
  std::vector<long long> picked;
  for (std::size_t i = 1; i < sc.size(); i += 2) picked.push_back(sc[i]);
  return picked;
}

// Lays the pairs out as the yaku attribute does, code then han: (1, 1) and (8, 2) become 1, 1, 8,
// 2.
std::vector<long long> yaku_numbers(const loggen::Win& win) {
  std::vector<long long> flat;
  for (const auto& [code, han] : win.yaku) {
    flat.push_back(code);
    flat.push_back(han);
  }
  return flat;
}

// The round as the statistics see it from the player's seat.
struct Seen {
  int dealer = -1;
  // Turns of the player so far in this round; the other jun fields are copies of it taken at their
  // moment.
  int jun = 0;
  std::optional<int> riichi_declared_jun;
  bool riichi_accepted = false;
  std::optional<int> first_call_jun;
  std::optional<int> end_jun;
  // Whole tags, as views into the log text, which must stay alive while they are used.
  std::vector<std::string_view> calls, wins;
  std::optional<std::string_view> draw;
};

// Walks the tags once, opening a new Seen at each INIT and filling the latest one until the next.
// The player's seat decides which draws, calls and riichi count; calls and wins are kept for all
// seats.
std::vector<Seen> read_rounds(std::string_view text, int whoami) {
  std::vector<Seen> rounds;
  const std::string own_draw = std::string("<") + DRAW_LETTERS[static_cast<std::size_t>(whoami)];
  // The search is case-sensitive, so this does not match inside fromWho="1".
  const std::string own_who = "who=\"" + std::to_string(whoami) + "\"";
  for (const auto tag : tags_of(text)) {
    const auto name = tag_name(tag);
    if (name == "INIT") {
      rounds.emplace_back();
      rounds.back().dealer = static_cast<int>(numbers(tag, "oya").at(0));
      continue;
    }
    // Tags before the first INIT belong to no round; a UN header there adds no turn, even for seat
    // 1.
    if (rounds.empty()) continue;
    Seen& round = rounds.back();
    const bool own = tag.find(own_who) != std::string_view::npos;
    if (tag.find(own_draw) != std::string_view::npos) ++round.jun;
    if (name == "N") {
      round.calls.push_back(tag);
      if (own && counts_as_turn(meld_kind(numbers(tag, "m").at(0)))) {
        // The turn is counted before it is noted, so the call's own turn is included: a pon after
        // three draws gives a first call at jun 4.
        ++round.jun;
        if (!round.first_call_jun) round.first_call_jun = round.jun;
      }
    } else if (name == "REACH" && own) {
      // Step 1 is the declaration and step 2 its acceptance. They are kept apart because a
      // declaration whose tile is won on has a jun but is never accepted.
      if (attribute(tag, "step") == "1") round.riichi_declared_jun = round.jun;
      if (attribute(tag, "step") == "2") round.riichi_accepted = true;
    } else if (name == "AGARI" || name == "RYUUKYOKU") {
      // A second AGARI of the same discard writes the same jun again, while both tags are kept as
      // wins.
      round.end_jun = round.jun;
      if (name == "AGARI") round.wins.push_back(tag);
      if (name == "RYUUKYOKU") round.draw = tag;
    }
  }
  return rounds;
}

// An absent yaku or yakuman attribute reads as an empty list and so matches an empty list in the
// record.
void expect_win_matches(const loggen::Win& win, std::string_view tag) {
  EXPECT_EQ(numbers(tag, "who").at(0), win.who);
  EXPECT_EQ(numbers(tag, "fromWho").at(0), win.from_who);
  EXPECT_EQ(numbers(tag, "ten"), (std::vector<long long>{win.fu, win.points, win.limit}));
  EXPECT_EQ(numbers(tag, "yaku"), yaku_numbers(win));
  EXPECT_EQ(numbers(tag, "yakuman"), as_numbers(win.yakuman));
  EXPECT_EQ(changes(tag), as_numbers(win.sc_change));
}

void expect_draw_matches(const loggen::Draw& draw, std::string_view tag) {
  // A type attribute is present exactly when the record calls the draw abortive; without one, the
  // record's type must be empty.
  EXPECT_EQ(attribute(tag, "type").has_value(), draw.abortive);
  EXPECT_EQ(attribute(tag, "type").value_or(""), draw.type);
  for (int seat = 0; seat < 4; ++seat) {
    const bool shown = tag.find("hai" + std::to_string(seat) + "=") != std::string_view::npos;
    EXPECT_EQ(shown, draw.shown[static_cast<std::size_t>(seat)]) << "seat " << seat;
  }
  EXPECT_EQ(changes(tag), as_numbers(draw.sc_change));
}

TEST(Record, RoundsMatchTheTextReadAsTheStatisticsReadIt) {
  for (const auto& sample : loggen_test::sample_games()) {
    const loggen::Game& game = sample.game;
    const auto seen = read_rounds(sample.text, game.whoami);
    // Sizes are asserted before any indexing, here and for calls and wins, since a mismatch would
    // read past the end of the shorter list.
    ASSERT_EQ(seen.size(), game.rounds.size()) << game.file_name;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(testing::Message() << game.file_name << " round " << i);
      const loggen::Round& round = game.rounds[i];
      EXPECT_EQ(seen[i].dealer, round.dealer);
      EXPECT_EQ(seen[i].riichi_declared_jun, round.riichi_declared_jun);
      EXPECT_EQ(seen[i].riichi_accepted, round.riichi_accepted);
      EXPECT_EQ(seen[i].first_call_jun, round.first_call_jun);
      EXPECT_EQ(seen[i].end_jun, round.end_jun);
      ASSERT_EQ(seen[i].calls.size(), round.calls.size());
      for (std::size_t c = 0; c < round.calls.size(); ++c) {
        EXPECT_EQ(numbers(seen[i].calls[c], "who").at(0), round.calls[c].who);
        EXPECT_EQ(numbers(seen[i].calls[c], "m").at(0), round.calls[c].m);
        // Decodes the record's own code, so kind and m cannot drift apart within the record.
        EXPECT_EQ(meld_kind(round.calls[c].m), round.calls[c].kind);
      }
      ASSERT_EQ(seen[i].wins.size(), round.wins.size());
      for (std::size_t w = 0; w < round.wins.size(); ++w) {
        expect_win_matches(round.wins[w], seen[i].wins[w]);
      }
      ASSERT_EQ(seen[i].draw.has_value(), round.draw.has_value());
      if (round.draw) expect_draw_matches(*round.draw, *seen[i].draw);
    }
  }
}

TEST(Record, GameHeaderMatchesTheText) {
  for (const auto& sample : loggen_test::sample_games()) {
    const loggen::Game& game = sample.game;
    SCOPED_TRACE(game.file_name);
    const auto tags = tags_of(sample.text);
    const auto named = [&](std::string_view name) {
      // Takes the first tag of that name: UN also appears when a seat returns, and only the header
      // is wanted here.
      return std::find_if(tags.begin(), tags.end(),
                          [&](std::string_view tag) { return tag_name(tag) == name; });
    };
    const auto go = named("GO");
    const auto header = named("UN");
    ASSERT_NE(go, tags.end());
    ASSERT_NE(header, tags.end());
    EXPECT_EQ(numbers(*go, "type").at(0), game.type);
    EXPECT_EQ(numbers(*go, "lobby").at(0), game.lobby);
    EXPECT_EQ(numbers(*header, "dan"), as_numbers(game.dan));
    EXPECT_EQ(loggen_test::decimals(*header, "rate"),
              std::vector<double>(game.rate.begin(), game.rate.end()));
    // Searches the whole text, since it does not matter which tag carries owari. Its values
    // alternate score and points, so the points sit at odd positions.
    const auto owari = loggen_test::decimals(sample.text, "owari");
    std::vector<double> points;
    for (std::size_t i = 1; i < owari.size(); i += 2) points.push_back(owari[i]);
    EXPECT_EQ(points, std::vector<double>(game.final_points.begin(), game.final_points.end()));
    EXPECT_EQ((game.type & 16) != 0, game.three_player);
  }
}

// A returning seat's UN tag opens with U, the draw letter of seat 1: for a player in seat 1
// it counts as a turn.
TEST(Record, AReconnectionCountsAsATurnForSeatOne) {
  loggen::Options options;
  // The counts below are those of seat 1, so the games have to be recorded from that seat.
  options.seats = {1};
  options.seed = 3;
  bool found = false;
  // Stops after the first game with a return, but checks all rounds of that game.
  for (std::size_t index = 0; index < 400 && !found; ++index) {
    const loggen::Game game = loggen::make_game(options, index);
    for (const loggen::Round& round : game.rounds) {
      int draws = 0, calls = 0, returns = 0;
      for (const loggen::Event& event : round.events) {
        draws += event.kind == loggen::EventKind::draw && event.seat == 1;
        returns += event.kind == loggen::EventKind::reconnect;
        // A call event's value is an index into the round's calls, where its seat and kind are
        // found.
        calls += event.kind == loggen::EventKind::call && round.calls[event.value].who == 1 &&
                 counts_as_turn(round.calls[event.value].kind);
      }
      if (returns == 0) continue;
      found = true;
      // Returns of any seat count: 8 draws, 1 pon and 1 return make an end at jun 10.
      EXPECT_EQ(round.end_jun, draws + calls + returns);
    }
  }
  // Without this the test would pass when no game had a return and nothing was compared.
  EXPECT_TRUE(found);
}

}  // namespace
