#include "gamelog/byte_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The fast search gives what a plain search gives, at every offset and near
// the end of the text, where the blocks stop; half the texts are mostly
// filler, so that long stretches hold no candidate at all.
TEST(ByteSearch, AgreesWithPlainSearches) {
  constexpr char ALPHABET[] = {'<', '>', '\n', '/', 'o', 'w', '=', '?', '"', '\x80', 'a'};
  std::mt19937 random(99);
  for (int round = 0; round < 20000; ++round) {
    const bool sparse = round % 2 == 0;
    std::string text(random() % 200, ' ');
    for (char& c : text)
      c = sparse && random() % 16 != 0 ? 'a' : ALPHABET[random() % sizeof ALPHABET];
    const std::size_t from = text.empty() ? 0 : random() % (text.size() + 1);
    for (const char* needle : {"ow", "o=\"", "w", "<a>", "\"\""}) {
      EXPECT_EQ(gamelog::find_literal(text, needle, from), text.find(needle, from))
          << text << " / " << needle << " from " << from;
    }
  }
}

}  // namespace
