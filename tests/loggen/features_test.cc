// Every kind of event that the statistics count shows up in a few hundred games, found in
// the text as a reader would find it.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "loggen_test_support.h"

namespace {

using loggen_test::attribute;
using loggen_test::numbers;
using loggen_test::tag_name;
using loggen_test::tags_of;

// A meld code's kind, tested in the order the statistics test it.
std::string_view meld_kind(long long m) {
  // The order of the tests matters, because the higher bits mean different things in each kind of
  // code. A chi keeps its tile copies from bit 3 upwards, so m = 12 (4 and 8 both set) is a chi,
  // and testing for pon first would misread it. Pon and added kan codes may likewise have bit 32
  // set as part of a copy number, so kita has to come after them.
  if (m & 4) return "chi";
  if (m & 8) return "pon";
  if (m & 16) return "added kan";
  if (m & 32) return "kita";
  return (m & 3) ? "open kan" : "closed kan";
}

using TagTest = std::function<bool(std::string_view tag)>;
using GameTest = std::function<bool(const loggen_test::Sample&)>;

// Lifts a test on one tag to a test on a whole game, stopping at the first tag that passes. The
// test is captured by value because the returned function outlives this call.
GameTest any_tag(TagTest test) {
  return [test](const loggen_test::Sample& sample) {
    for (const auto tag : tags_of(sample.text)) {
      if (test(tag)) return true;
    }
    return false;
  };
}

// The lambda keeps only a view of the kind, so the text behind it must outlive the returned test.
// The string literals in the table do.
GameTest call_of_kind(std::string_view kind) {
  return any_tag([kind](std::string_view tag) {
    // The name is checked first, so meld_kind only sees the codes of N tags. An N tag with no
    // number in m makes at(0) throw, which fails the test instead of passing the tag over.
    return tag_name(tag) == "N" && meld_kind(numbers(tag, "m").at(0)) == kind;
  });
}

GameTest draw_of_type(std::string_view type) {
  return any_tag([type](std::string_view tag) {
    // A draw without a type attribute equals no type at all, so ordinary exhaustive draws are not
    // matched here.
    return tag_name(tag) == "RYUUKYOKU" && attribute(tag, "type") == type;
  });
}

GameTest win_where(std::function<bool(std::string_view tag)> test) {
  // The inner test runs on AGARI tags only. The limit tests rely on this, since they read the
  // third value of ten with at(2), which throws when the value is missing.
  return any_tag([test](std::string_view tag) { return tag_name(tag) == "AGARI" && test(tag); });
}

long long han_sum(std::string_view agari) {
  const auto yaku = numbers(agari, "yaku");
  long long sum = 0;
  // The yaku list alternates code and han, so the han stand at the odd positions: 2,1,53,3 adds up
  // to 1 + 3 = 4.
  for (std::size_t i = 1; i < yaku.size(); i += 2) sum += yaku[i];
  return sum;
}

bool has_yaku(std::string_view agari, long long code) {
  const auto yaku = numbers(agari, "yaku");
  // Steps over the codes only. In 7,1,54,2 the final 2 is a han count, and a search for code 2
  // must not find it.
  for (std::size_t i = 0; i < yaku.size(); i += 2) {
    if (yaku[i] == code) return true;
  }
  return false;
}

// Within one round, in tag order: does any round satisfy `test` over its tags?
GameTest any_round(std::function<bool(const std::vector<std::string_view>&)> test) {
  return [test](const loggen_test::Sample& sample) {
    std::vector<std::string_view> round;
    for (const auto tag : tags_of(sample.text)) {
      // An INIT closes the round before it. The first INIT closes whatever stood ahead of the
      // first round, possibly nothing, so the tests must cope with an empty list.
      if (tag_name(tag) == "INIT") {
        if (test(round)) return true;
        round.clear();
      }
      round.push_back(tag);
    }
    // The last round has no INIT after it and is tested here.
    return test(round);
  };
}

bool two_wins(const std::vector<std::string_view>& round) {
  // Each winner has an AGARI tag of its own, so a double ron is exactly two of them between one
  // INIT and the next.
  return std::count_if(round.begin(), round.end(),
                       [](std::string_view tag) { return tag_name(tag) == "AGARI"; }) == 2;
}

// A riichi whose declaration discard is won on: step 1, the discard, then AGARI.
bool ron_on_riichi_discard(const std::vector<std::string_view>& round) {
  // Adding to i, not subtracting from the size, keeps the bound right for rounds of fewer than
  // three tags, where an unsigned subtraction would wrap round.
  for (std::size_t i = 0; i + 2 < round.size(); ++i) {
    if (tag_name(round[i]) == "REACH" && attribute(round[i], "step") == "1" &&
        tag_name(round[i + 2]) == "AGARI") {
      return true;
    }
  }
  return false;
}

bool bye_then_back(const std::vector<std::string_view>& round) {
  const auto bye = std::find_if(round.begin(), round.end(),
                                [](std::string_view tag) { return tag_name(tag) == "BYE"; });
  // The search starts at the BYE, so a UN earlier in the round does not count as a return.
  return bye != round.end() &&
         std::any_of(bye, round.end(), [](std::string_view tag) { return tag_name(tag) == "UN"; });
}

// The mask picks the bits that matter and the second argument gives their wanted values, so it may
// only use bits of the mask. A mask of 16 with 0 asks for games where bit 16 is clear, whatever
// the other bits are.
GameTest game_type(int mask, int bits) {
  return [=](const loggen_test::Sample& sample) { return (sample.game.type & mask) == bits; };
}

struct Feature {
  const char* name;
  GameTest test;
};

const std::vector<Feature>& features() {
  // ROOM covers two bits that are read together: both set is phoenix, 32 alone special, 128 alone
  // upper and neither general. NAN_BIT tells east-south from east.
  constexpr int NAN_BIT = 8, SANMA = 16, ROOM = 32 | 128;
  static const std::vector<Feature> table = {
      {"chi", call_of_kind("chi")},
      {"pon", call_of_kind("pon")},
      {"open kan", call_of_kind("open kan")},
      {"added kan", call_of_kind("added kan")},
      {"closed kan", call_of_kind("closed kan")},
      {"kita", call_of_kind("kita")},
      {"kan dora", any_tag([](std::string_view tag) { return tag_name(tag) == "DORA"; })},
      {"riichi accepted", any_tag([](std::string_view tag) {
         // Step 1 is only the declaration, which a ron on the discard can still cut short, so
         // acceptance is looked for as step 2.
         return tag_name(tag) == "REACH" && attribute(tag, "step") == "2";
       })},
      {"ron on the riichi discard", any_round(ron_on_riichi_discard)},
      {"tsumo", win_where([](std::string_view tag) {
         // A self-drawn win names the winner as its own source.
         return attribute(tag, "who") == attribute(tag, "fromWho");
       })},
      {"ron", win_where([](std::string_view tag) {
         return attribute(tag, "who") != attribute(tag, "fromWho");
       })},
      {"double ron", any_round(two_wins)},
      {"yakuman",
       win_where([](std::string_view tag) { return numbers(tag, "yakuman").size() == 1; })},
      {"double yakuman",
       win_where([](std::string_view tag) { return numbers(tag, "yakuman").size() == 2; })},
      {"counted yakuman", win_where([](std::string_view tag) {
         // The han come from the yaku list, so a hand that has no such list sums to 0 and is not
         // taken for a counted yakuman, even at limit 5.
         return han_sum(tag) >= 13 && numbers(tag, "ten").at(2) == 5;
       })},
      {"mangan", win_where([](std::string_view tag) { return numbers(tag, "ten").at(2) == 1; })},
      {"haneman", win_where([](std::string_view tag) { return numbers(tag, "ten").at(2) == 2; })},
      {"baiman", win_where([](std::string_view tag) { return numbers(tag, "ten").at(2) == 3; })},
      {"sanbaiman", win_where([](std::string_view tag) { return numbers(tag, "ten").at(2) == 4; })},
      {"ippatsu", win_where([](std::string_view tag) { return has_yaku(tag, 2); })},
      {"double riichi", win_where([](std::string_view tag) { return has_yaku(tag, 21); })},
      {"pinfu", win_where([](std::string_view tag) { return has_yaku(tag, 7); })},
      {"ura dora", win_where([](std::string_view tag) {
         const auto yaku = numbers(tag, "yaku");
         for (std::size_t i = 0; i + 1 < yaku.size(); i += 2) {
           // The han must be above zero as well: an entry for code 53 with 0 han is not a ura dora
           // that counted.
           if (yaku[i] == 53 && yaku[i + 1] > 0) return true;
         }
         return false;
       })},
      {"exhaustive draw, hands shown", any_tag([](std::string_view tag) {
         // The leading space ties the match to the start of an attribute name, so hai0 to hai3 are
         // all found by one search.
         return tag_name(tag) == "RYUUKYOKU" && !attribute(tag, "type") &&
                tag.find(" hai") != std::string_view::npos;
       })},
      {"exhaustive draw, nobody ready", any_tag([](std::string_view tag) {
         return tag_name(tag) == "RYUUKYOKU" && tag.find(" hai") == std::string_view::npos;
       })},
      {"yao9", draw_of_type("yao9")},
      {"reach4", draw_of_type("reach4")},
      {"ron3", draw_of_type("ron3")},
      {"kan4", draw_of_type("kan4")},
      {"kaze4", draw_of_type("kaze4")},
      {"nm", draw_of_type("nm")},
      {"disconnection and return", any_round(bye_then_back)},
      {"three players", game_type(SANMA, SANMA)},
      {"four players", game_type(SANMA, 0)},
      {"other lobby", [](const loggen_test::Sample& s) { return s.game.lobby != 0; }},
      {"phoenix east-south", game_type(ROOM | NAN_BIT, ROOM | NAN_BIT)},
      {"phoenix east", game_type(ROOM | NAN_BIT, ROOM)},
      {"special east-south", game_type(ROOM | NAN_BIT, 32 | NAN_BIT)},
      {"special east", game_type(ROOM | NAN_BIT, 32)},
      {"upper east-south", game_type(ROOM | NAN_BIT, 128 | NAN_BIT)},
      {"upper east", game_type(ROOM | NAN_BIT, 128)},
      {"general east-south", game_type(ROOM | NAN_BIT, NAN_BIT)},
      {"general east", game_type(ROOM | NAN_BIT, 0)},
  };
  return table;
}

TEST(Features, EveryFeatureOccursInAFewHundredGames) {
  for (const Feature& feature : features()) {
    const auto& samples = loggen_test::sample_games();
    // Counts games, not occurrences: a game with ten chi adds one. The check does not stop at the
    // first missing feature, so one run names them all.
    const auto games = std::count_if(samples.begin(), samples.end(), feature.test);
    EXPECT_GT(games, 0) << feature.name;
  }
}

TEST(Features, OnlyTheLastEndTagCarriesTheResult) {
  for (const auto& sample : loggen_test::sample_games()) {
    std::string_view last_end;
    int owari_tags = 0;
    for (const auto tag : tags_of(sample.text)) {
      if (tag_name(tag) == "AGARI" || tag_name(tag) == "RYUUKYOKU") last_end = tag;
      if (attribute(tag, "owari")) ++owari_tags;
    }
    // The two checks work together. Exactly one tag has owari and the last AGARI or RYUUKYOKU has
    // it, so no earlier round end can carry it, nor the first AGARI of a double ron that ends the
    // game.
    EXPECT_EQ(owari_tags, 1) << sample.game.file_name;
    EXPECT_TRUE(attribute(last_end, "owari")) << sample.game.file_name;
  }
}

}  // namespace
