// The text has the shape of a real log: one root element around self-closing elements,
// tiles that really come from one wall, and about the size of a real game.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <regex>
#include <set>

#include "loggen_test_support.h"

namespace {

using loggen_test::numbers;
using loggen_test::tag_name;
using loggen_test::tags_of;

// Names as tag_name gives them, so a draw or discard must come back as its bare letter. A new
// element has to be added here.
const std::set<std::string_view> KNOWN_TAGS = {
    "SHUFFLE", "GO", "UN", "TAIKYOKU", "INIT", "T",     "U",     "V",         "W",  "D",
    "E",       "F",  "G",  "N",        "DORA", "REACH", "AGARI", "RYUUKYOKU", "BYE"};

TEST(Text, IsOneRootAroundSelfClosingElements) {
  const std::string open = "<mjloggm ver=\"2.3\">";
  for (const auto& sample : loggen_test::sample_games()) {
    const std::string& text = sample.text;
    SCOPED_TRACE(sample.game.file_name);
    // With position 0, rfind can match only at the start. Both root checks stop the test, because
    // the body is cut out by subtracting the two tags' lengths.
    ASSERT_EQ(text.rfind(open, 0), 0u);
    ASSERT_TRUE(text.ends_with("</mjloggm>"));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Between the root's tags, element follows element with nothing in between.
    const std::string_view body(text.data() + open.size(),
                                text.size() - open.size() - std::string_view("</mjloggm>").size());
    std::size_t covered = 0;
    for (const auto tag : tags_of(body)) {
      // Tags of 5 and 7 bytes must start at 0 and 5 and leave covered at 12; a stray byte between
      // them shifts the second start and fails.
      EXPECT_EQ(tag.data() - body.data(), static_cast<std::ptrdiff_t>(covered));
      EXPECT_EQ(tag.find('<', 1), std::string_view::npos) << tag;
      EXPECT_TRUE(KNOWN_TAGS.contains(tag_name(tag))) << tag;
      covered += tag.size();
    }
    EXPECT_EQ(covered, body.size());
  }
}

TEST(Text, NamesArePercentEncodedBytes) {
  // Zero groups are allowed, so an empty name passes, while a raw letter or lowercase hex fails.
  const std::regex encoded("(%[0-9A-F]{2})*");
  for (const auto& sample : loggen_test::sample_games()) {
    for (const auto tag : tags_of(sample.text)) {
      if (tag_name(tag) != "UN") continue;
      for (const char* name : {"n0", "n1", "n2", "n3"}) {
        const auto value = loggen_test::attribute(tag, name);
        if (value) {
          EXPECT_TRUE(std::regex_match(std::string(*value), encoded)) << *value;
        }
      }
    }
  }
}

// Each tile is dealt or drawn at most once a round, discards come from the hand, and
// three-player games never see the 2 to 8 of characters.
TEST(Text, TilesComeFromOneWallAndDiscardsFromTheHand) {
  for (const auto& sample : loggen_test::sample_games()) {
    SCOPED_TRACE(sample.game.file_name);
    std::set<long long> seen;
    std::array<std::multiset<long long>, 4> hands;
    // Dealt and drawn tiles both pass through here. A discard leaves the hand but stays in seen,
    // so drawing the same tile again in that round still fails.
    const auto take_in = [&](int seat, long long tile) {
      EXPECT_TRUE(seen.insert(tile).second) << "tile " << tile << " twice";
      EXPECT_TRUE(tile >= 0 && tile < 136);
      if (sample.game.three_player) {
        // Four ids make one kind, so 4 to 31 are the seven kinds left out; 0 to 3 and 32 to 35
        // stay allowed.
        EXPECT_FALSE(tile >= 4 && tile < 32) << tile;
      }
      hands[static_cast<std::size_t>(seat)].insert(tile);
    };
    for (const auto tag : tags_of(sample.text)) {
      const auto name = tag_name(tag);
      if (name == "INIT") {
        seen.clear();
        for (int seat = 0; seat < 4; ++seat) {
          hands[static_cast<std::size_t>(seat)].clear();
          for (const long long tile : numbers(tag, "hai" + std::to_string(seat)))
            take_in(seat, tile);
        }
        continue;
      }
      // The position in the string is the seat, so V gives 2. The length check keeps UN, DORA or
      // TAIKYOKU from matching by their first letter.
      const std::size_t draw =
          name.size() == 1 ? std::string_view("TUVW").find(name[0]) : std::string_view::npos;
      const std::size_t discard =
          name.size() == 1 ? std::string_view("DEFG").find(name[0]) : std::string_view::npos;
      if (draw == std::string_view::npos && discard == std::string_view::npos) continue;
      // Cuts two characters from each end: a draw of tile 52 is 6 characters long, so substr(2, 2)
      // leaves 52.
      const long long tile = std::stoll(std::string(tag.substr(2, tag.size() - 4)));
      if (draw != std::string_view::npos) take_in(static_cast<int>(draw), tile);
      if (discard != std::string_view::npos) {
        auto& hand = hands[discard];
        const auto held = hand.find(tile);
        ASSERT_NE(held, hand.end()) << tag;
        hand.erase(held);
      }
    }
  }
}

// Only the mean is bounded, so a single game may lie outside. With no samples 0.0 / 0.0 gives NaN
// and both comparisons fail.
TEST(Text, AverageGameIsAboutFifteenKilobytes) {
  std::size_t total = 0;
  const auto& samples = loggen_test::sample_games();
  for (const auto& sample : samples) total += sample.text.size();
  const double average = static_cast<double>(total) / static_cast<double>(samples.size());
  EXPECT_GT(average, 12000.0);
  EXPECT_LT(average, 18000.0);
}

}  // namespace
