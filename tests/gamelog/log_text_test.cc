#include "gamelog/log_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace {

using gamelog::LogReader;
using gamelog::ReadStatus;
using test_support::gzip;

struct ReadCase {
  const char* name;
  std::string bytes;
  ReadStatus status;
  std::string text;
};

TEST(LogReader, ReadsEveryFormOfLogFile) {
  const std::string member = gzip("<A/>\r\n<B/>");
  const ReadCase cases[] = {
      {"gzip", gzip("<GO type=\"9\"/>"), ReadStatus::ok, "<GO type=\"9\"/>"},
      {"members in a row", gzip("<A/>") + gzip("<B/>"), ReadStatus::ok, "<A/><B/>"},
      {"plain text", "<A/>\n<B/>", ReadStatus::ok, "<A/>\n<B/>"},
      {"line ends", "a\r\nb\rc\n\r\nd\r", ReadStatus::ok, "a\nb\nc\n\nd\n"},
      {"line ends in gzip", member, ReadStatus::ok, "<A/>\n<B/>"},
      {"empty member", gzip(""), ReadStatus::ok, ""},
      {"bad UTF-8 replaced",
       "a\xff"
       "b\xe3\x81",
       ReadStatus::ok,
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},
      {"truncated", member.substr(0, member.size() - 5), ReadStatus::damaged, ""},
      {"garbage after a member", member + "xyz", ReadStatus::damaged, ""},
      {"half a second member", member + member.substr(0, 12), ReadStatus::damaged, ""},
      {"magic only", "\x1f\x8b", ReadStatus::damaged, ""},
      {"bad checksum",
       [&] {
         std::string bytes = member;
         bytes[bytes.size() - 6] ^= 0x55;
         return bytes;
       }(),
       ReadStatus::damaged, ""},
  };
  LogReader reader;
  for (const ReadCase& c : cases) {
    EXPECT_EQ(reader.read_bytes(c.bytes), c.status) << c.name;
    if (c.status == ReadStatus::ok) {
      EXPECT_EQ(reader.text(), c.text) << c.name;
    }
  }
}

TEST(LogReader, RefusesTextsAboveTheCap) {
  LogReader reader;
  // A bomb: a small file whose text is far above the cap.
  const std::string bomb = gzip(std::string(gamelog::MAX_TEXT_BYTES * 4, 'x'));
  ASSERT_LT(bomb.size(), std::size_t{1} << 20);
  EXPECT_EQ(reader.read_bytes(bomb), ReadStatus::too_large);
  EXPECT_EQ(reader.read_bytes(gzip(std::string(gamelog::MAX_TEXT_BYTES + 1, 'x'))),
            ReadStatus::too_large);
  EXPECT_EQ(reader.read_bytes(gzip(std::string(gamelog::MAX_TEXT_BYTES, 'x'))), ReadStatus::ok);
  EXPECT_EQ(reader.read_bytes(std::string(gamelog::MAX_TEXT_BYTES + 1, 'x')),
            ReadStatus::too_large);
  // The reader is still good for the next file.
  EXPECT_EQ(reader.read_bytes(gzip("<A/>")), ReadStatus::ok);
  EXPECT_EQ(reader.text(), "<A/>");
}

TEST(LogReader, ReadsFilesAndReportsMissingOnes) {
  test_support::TempDir dir;
  test_support::write_file(dir.path() / "a.mjlog", gzip("<A/>") + gzip("<B/>"));
  LogReader reader;
  EXPECT_EQ(reader.read_file(dir.path() / "a.mjlog"), ReadStatus::ok);
  EXPECT_EQ(reader.text(), "<A/><B/>");
  EXPECT_EQ(reader.read_file(dir.path() / "gone.mjlog"), ReadStatus::unreadable);
  EXPECT_EQ(reader.read_file(dir.path()), ReadStatus::unreadable);
}

}  // namespace
