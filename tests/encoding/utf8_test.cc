/*
 * Checks how broken UTF-8 is repaired, recognised and counted, and how text is converted to and
 * from the system's form. A single table drives three functions, so that they must agree about the
 * same bytes.
 */
#include "encoding/utf8.h"

#include <gtest/gtest.h>

#include "encoding/system_text.h"

namespace {

constexpr const char* FFFD = "\xEF\xBF\xBD";

TEST(Utf8, IllFormedSubsequencesBecomeOneReplacementEach) {
  const std::string r = FFFD;
  // The number counts code points after the repair: "a\xFFb" gives 3, its replacement included.
  const std::tuple<std::string, std::string, std::size_t> cases[] = {
      {"plain ascii", "plain ascii", 11},
      {"\xE5\xBD\xB9\xE6\xBA\x80", "\xE5\xBD\xB9\xE6\xBA\x80", 2},  // 役満
      {"a\xFF" "b", "a" + r + "b", 3},
      {"\xE3\x81", r, 1},                    // cut in the middle: one replacement
      {"\xE3\x81" "a", r + "a", 2},
      {"\xC0\xAF", r + r, 2},                // overlong forms are no sequence at all
      {"\xED\xA0\x80", r + r + r, 3},        // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r, 4},  // beyond U+10FFFF
      {"\xF0\x9F\x80\x84", "\xF0\x9F\x80\x84", 1},
      {"", "", 0},
  };
  for (const auto& [bytes, repaired, code_points] : cases) {
    EXPECT_EQ(encoding::repaired_utf8(bytes), repaired) << bytes;
    // Text is valid exactly when the repair leaves it unchanged.
    EXPECT_EQ(encoding::is_valid_utf8(bytes), bytes == repaired) << bytes;
    EXPECT_EQ(encoding::code_point_count(bytes), code_points) << bytes;
  }
}

TEST(SystemText, TextThatIsNoUtf8CannotBeWritten) {
  // Writing refuses bad bytes with nullopt, while reading replaces them and drops a leading byte
  // order mark.
  EXPECT_EQ(encoding::encode_system_text("bad\xFF"), std::nullopt);
  EXPECT_EQ(encoding::decode_system_text("\xEF\xBB\xBF[S]\xFF"), std::string("[S]") + FFFD);
}

}  // namespace
