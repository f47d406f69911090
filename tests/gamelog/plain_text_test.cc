#include "gamelog/plain_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlainText, EveryPlaceOfABreakingByteIsSeen) {
  // Lengths and places across the vector loops' blocks and the tails after them.
  EXPECT_TRUE(gamelog::is_plain_ascii(""));
  for (const std::size_t length : {1u, 15u, 16u, 17u, 31u, 63u, 64u, 65u, 127u, 128u, 200u}) {
    const std::string plain(length, '<');
    EXPECT_TRUE(gamelog::is_plain_ascii(plain)) << length;
    for (std::size_t at = 0; at < length; ++at) {
      for (const char breaking : {'\r', '\x80', '\xff', '\xc3'}) {
        std::string text = plain;
        text[at] = breaking;
        EXPECT_FALSE(gamelog::is_plain_ascii(text))
            << "length " << length << ", byte " << static_cast<int>(breaking) << " at " << at;
      }
      std::string text = plain;
      text[at] = '\n';  // a line feed, and every other ASCII byte, is plain
      text[length - 1 - at] = '\x7f';
      EXPECT_TRUE(gamelog::is_plain_ascii(text)) << length << " " << at;
    }
  }
}

}  // namespace
