/*
 * Checks how a LogReader turns the bytes of a log file into text, and which status it gives when
 * it cannot. Two tests run tables of ReadCase rows through read_bytes, with gzip members that are
 * whole, cut, altered or rebuilt with another header. One reader serves a whole table, so a good
 * row after a damaged one also shows that a failure leaves nothing behind. The other two tests
 * cover the cap on the text's size and reading by path through read_file.
 */
#include "gamelog/log_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/test_support.h"

namespace {

using gamelog::LogReader;
using gamelog::ReadStatus;
using test_support::gzip;

// The text is compared only when the status is ok, so damaged rows leave it empty. The bytes are a
// std::string because gzip data may hold NUL characters, which would end a C string early.
struct ReadCase {
  const char* name;
  std::string bytes;
  ReadStatus status;
  std::string text;
};

TEST(LogReader, ReadsEveryFormOfLogFile) {
  const std::string member = gzip("<A/>\r\n<B/>");
  // CR LF and a lone CR each become one LF, so "\n\r\n" gives two line ends, not three. The cut
  // sequence E3 81 gives one replacement character, not one for each byte. Leaving out the last 5
  // bytes cuts into the eight-byte gzip trailer, and 12 bytes of a second member are its ten-byte
  // header and two bytes more.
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
         // A gzip member ends in four bytes of CRC-32 and four of length, so size - 6 is the third
         // byte of the CRC. The compressed data and the length stay intact, and only the checksum
         // can tell that the member is bad.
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

// A gzip member of "<A/>" whose header has the flags `flags` and the optional
// fields `fields` (extra field, name, comment, as the flags say) and then,
// when given, the two bytes of `checksum`.
std::string member_with_header(unsigned char flags, std::string_view fields,
                               std::optional<std::uint32_t> checksum) {
  const std::string plain = gzip("<A/>");
  // The fixed part of a gzip header is ten bytes with the flags at index 3. Cutting at 10 is right
  // only while the gzip helper writes no optional fields of its own.
  std::string member = plain.substr(0, 10);
  member[3] = static_cast<char>(flags);
  member += fields;
  if (checksum) {
    // Gzip stores numbers low byte first. Only the low 16 bits are written, so callers can pass a
    // whole CRC-32 and need not mask it.
    member += static_cast<char>(*checksum & 0xff);
    member += static_cast<char>(*checksum >> 8 & 0xff);
  }
  // The data and trailer can be reused as they are, because the trailer's CRC covers the
  // uncompressed text and not the header.
  return member + plain.substr(10);
}

// The header checksum (flag FHCRC) is the low half of the CRC-32 of every
// header byte before it, the optional fields included. The decompressor
// passes over it, so the reader checks it itself: a member whose checksum
// does not match is damaged, as zlib and gzip(1) take it.
TEST(LogReader, HeaderChecksumMustMatchTheHeader) {
  ASSERT_EQ(test_support::crc32("123456789"), 0xcbf43926u);  // the test's CRC is gzip's
  constexpr unsigned char HCRC = 0x02, EXTRA = 0x04, NAME = 0x08, COMMENT = 0x10;
  const std::string plain = gzip("<A/>");
  const std::string fixed = plain.substr(0, 10);
  // Gives the header up to where its checksum would stand. The flags must already include HCRC,
  // since the flag byte is itself among the bytes summed.
  const auto header = [&](unsigned char flags, std::string_view fields) {
    std::string bytes = fixed;
    bytes[3] = static_cast<char>(flags);
    return bytes + std::string(fields);
  };
  // The lengths are given because the literals hold NULs. The extra field is its length 3 in two
  // bytes and then "xyz", 5 in all; name and comment each end in a NUL, 7 + 1 + 4 + 1 = 13.
  const std::string fields = std::string("\x03\x00xyz", 5) + std::string("a.mjlog\0note\0", 13);
  const unsigned char all = HCRC | EXTRA | NAME | COMMENT;
  const std::uint32_t right_alone = test_support::crc32(header(HCRC, ""));
  const std::uint32_t right_all = test_support::crc32(header(all, fields));
  // Flipping bit 0 and bit 0x8000 changes the low and the high stored byte in turn, so a reader
  // that compared just one of them would fail a row. The last row ends inside the name, before its
  // NUL and before any checksum.
  const ReadCase cases[] = {
      {"checksum alone", member_with_header(HCRC, "", right_alone), ReadStatus::ok, "<A/>"},
      {"checksum alone, wrong", member_with_header(HCRC, "", right_alone ^ 1), ReadStatus::damaged,
       ""},
      {"checksum behind extra field, name and comment", member_with_header(all, fields, right_all),
       ReadStatus::ok, "<A/>"},
      {"checksum behind the fields, wrong", member_with_header(all, fields, right_all ^ 0x8000),
       ReadStatus::damaged, ""},
      {"checksum of the fixed part only",
       member_with_header(all, fields, test_support::crc32(header(all, ""))), ReadStatus::damaged,
       ""},
      {"high half of the CRC", member_with_header(HCRC, "", right_alone >> 16), ReadStatus::damaged,
       ""},
      {"second member wrong", plain + member_with_header(HCRC, "", right_alone ^ 1),
       ReadStatus::damaged, ""},
      {"both members right",
       member_with_header(HCRC, "", right_alone) + member_with_header(HCRC, "", right_alone),
       ReadStatus::ok, "<A/><A/>"},
      {"from the shared helper", test_support::gzip_with_header_checksum("<B/>"), ReadStatus::ok,
       "<B/>"},
      {"from the shared helper, wrong", test_support::gzip_with_header_checksum("<B/>", false),
       ReadStatus::damaged, ""},
      {"flag set, header ends in the name", header(HCRC | NAME, "a.mj"), ReadStatus::damaged, ""},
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
  // The compressed input stays under 1 MiB, so the refusal below must come from the size of the
  // text and not of the file.
  ASSERT_LT(bomb.size(), std::size_t{1} << 20);
  EXPECT_EQ(reader.read_bytes(bomb), ReadStatus::too_large);
  EXPECT_EQ(reader.read_bytes(gzip(std::string(gamelog::MAX_TEXT_BYTES + 1, 'x'))),
            ReadStatus::too_large);
  // The cap is inclusive: exactly MAX_TEXT_BYTES is read and one byte more is refused, for
  // compressed and plain input alike.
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
  // A folder is reported like a missing file, not as an empty text.
  EXPECT_EQ(reader.read_file(dir.path()), ReadStatus::unreadable);
}

}  // namespace
