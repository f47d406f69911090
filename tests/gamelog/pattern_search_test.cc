#include "gamelog/pattern_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gamelog/patterns.h"

namespace {

// The first match and its groups, as RE2 finds them on its own.
std::vector<std::string> reference(const RE2& pattern, const std::string& text) {
  const int groups = pattern.NumberOfCapturingGroups();
  std::vector<re2::StringPiece> matches(static_cast<std::size_t>(groups) + 1);
  if (!pattern.Match(text, 0, text.size(), RE2::UNANCHORED, matches.data(), groups + 1)) return {};
  std::vector<std::string> out;
  for (int i = 1; i <= groups; ++i) out.emplace_back(matches[static_cast<std::size_t>(i)]);
  return out;
}

std::vector<std::string> searched(const RE2& pattern, const std::string& text) {
  std::vector<std::string_view> groups(static_cast<std::size_t>(pattern.NumberOfCapturingGroups()));
  if (!gamelog::search(pattern, text, groups.data(), groups.size())) return {};
  return {groups.begin(), groups.end()};
}

// Attribute texts built from the characters that decide a match, around the
// names of the patterns, so that partial, repeated and damaged attributes occur.
TEST(PatternSearch, FindsWhatRe2FindsWithTheSameGroups) {
  const RE2* patterns[] = {&gamelog::RE_TYPE,   &gamelog::RE_LOBBY, &gamelog::RE_DAN,
                           &gamelog::RE_RATE,   &gamelog::RE_OWARI, &gamelog::RE_M,
                           &gamelog::RE_SC,     &gamelog::RE_TEN,   &gamelog::RE_YAKU,
                           &gamelog::RE_YAKUMAN};
  const std::string pieces[] = {"type=\"", "lobby=\"", "dan=\"", "rate=\"", "owari=\"",
                                "m=\"",    "sc=\"",    "ten=\"", "yaku=\"", "yakuman=\"",
                                "1",       "23",       "-",      ",",       "\"",
                                ".",       "x",        "\n",     "0,",      "4",
                                "5.0",     "\xC3\xA9", "\xFF",   "\"\"",    std::string(1, '\0')};
  std::mt19937 random(4242);
  int matched = 0;
  for (int round = 0; round < 30000; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 40); n > 0; --n) {
      text += pieces[random() % std::size(pieces)];
    }
    for (const RE2* pattern : patterns) {
      const std::vector<std::string> expected = reference(*pattern, text);
      matched += expected.empty() ? 0 : 1;
      ASSERT_EQ(searched(*pattern, text), expected) << pattern->pattern() << " in " << text;
    }
  }
  EXPECT_GT(matched, 1000);  // the texts do hold matches
}

// Fractional fields whose one character between the digit runs is anything,
// a comma or a digit included: the groups of a match are not always the
// fields between its commas. A line feed there is no match at all.
TEST(PatternSearch, FractionalFieldsGroupLikeRe2) {
  const char* const between[] = {".", ",", "x", "-", "5", "\xC3\xA9", "..", "\n"};
  std::mt19937 random(77);
  int matched[2] = {0, 0};
  for (int round = 0; round < 20000; ++round) {
    const bool owari = random() % 2 == 1;
    std::string text = owari ? "<X owari=\"" : "<X rate=\"";
    const int fields = (owari ? 8 : 4) + static_cast<int>(random() % 3) - 1;
    for (int field = 0; field < fields; ++field) {
      if (field > 0) text += random() % 8 == 0 ? "." : ",";
      if (random() % 4 == 0) text += "-";
      text += std::to_string(random() % 3000);
      if (random() % 3 != 0) {
        text += between[random() % std::size(between)];
        text += std::to_string(random() % 100);
      }
    }
    text += "\" />";
    const RE2& pattern = owari ? gamelog::RE_OWARI : gamelog::RE_RATE;
    const std::vector<std::string> expected = reference(pattern, text);
    matched[owari ? 1 : 0] += expected.empty() ? 0 : 1;
    ASSERT_EQ(searched(pattern, text), expected) << text;
  }
  EXPECT_GT(matched[0], 200);
  EXPECT_GT(matched[1], 50);
}

}  // namespace
