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
  const RE2* patterns[] = {&gamelog::RE_TYPE,  &gamelog::RE_LOBBY, &gamelog::RE_DAN,
                           &gamelog::RE_RATE,  &gamelog::RE_OWARI, &gamelog::RE_M,
                           &gamelog::RE_SC,    &gamelog::RE_TEN,   &gamelog::RE_YAKU,
                           &gamelog::RE_YAKUMAN};
  const std::string pieces[] = {"type=\"", "lobby=\"", "dan=\"", "rate=\"", "owari=\"", "m=\"",
                                "sc=\"",   "ten=\"",   "yaku=\"", "yakuman=\"", "1", "23", "-",
                                ",",       "\"",       ".",       "x",     "\n",  "0,",  "4"};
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

}  // namespace
