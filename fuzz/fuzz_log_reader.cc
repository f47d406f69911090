// The bytes of one game-log file through the log reader: gzip members,
// plain text, damaged and truncated data, bombs.
//
// Whatever the bytes, a text that is read is valid UTF-8 without carriage
// returns and holds no more characters than the cap allows. Bytes that are no
// gzip data must read the same whether they come plain, as one gzip member or
// as two members in a row, and a file must read as its bytes do.
#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "encoding/utf8.h"
#include "fuzz_support.h"
#include "gamelog/log_text.h"
#include "support/temp_dir.h"

namespace {

using gamelog::LogReader;
using gamelog::MAX_TEXT_BYTES;
using gamelog::ReadStatus;

// A replaced byte grows to the three bytes of U+FFFD.
constexpr std::size_t MAX_REPAIRED_BYTES = 3 * MAX_TEXT_BYTES;

struct CompressorDeleter {
  void operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
  }
};

std::string gzip_member(std::string_view text) {
  static const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
      libdeflate_alloc_compressor(6));
  std::string member(libdeflate_gzip_compress_bound(compressor.get(), text.size()), '\0');
  member.resize(libdeflate_gzip_compress(compressor.get(), text.data(), text.size(), member.data(),
                                         member.size()));
  fuzz::check(!member.empty(), "gzip compression works");
  return member;
}

bool starts_with_gzip_magic(std::string_view bytes) {
  return bytes.starts_with("\x1f\x8b");
}

void check_text(const LogReader& reader, ReadStatus status) {
  if (status != ReadStatus::ok) {
    fuzz::check(reader.text().empty(), "a failed read leaves no text");
    return;
  }
  const std::string_view text = reader.text();
  fuzz::check(text.size() <= MAX_REPAIRED_BYTES, "the text stays within the repaired cap");
  fuzz::check(encoding::code_point_count(text) <= MAX_TEXT_BYTES,
              "the text has no more characters than the cap");
  fuzz::check(encoding::is_valid_utf8(text), "the text is valid UTF-8");
  fuzz::check(text.find('\r') == std::string_view::npos, "the text has no carriage return");
}

const std::filesystem::path& scratch_file() {
  // Removed when the process ends normally.
  static const test_support::TempDir folder;
  static const std::filesystem::path file = folder.path() / "game.mjlog";
  return file;
}

void write_scratch_file(std::string_view bytes) {
  std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fuzz::check(static_cast<bool>(out), "the scratch file can be written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One reader for every input, as one walk uses one per thread: buffers
  // left from an earlier file must not leak into the next one.
  static LogReader reader;
  const std::string_view bytes = fuzz::as_text(data, size);

  const ReadStatus status = reader.read_bytes(bytes);
  check_text(reader, status);
  const std::string text(reader.text());

  if (!starts_with_gzip_magic(bytes)) {
    fuzz::check(status == ReadStatus::ok, "plain text within the cap is read");
    if (encoding::is_valid_utf8(bytes) && bytes.find('\r') == std::string_view::npos) {
      fuzz::check(text == bytes, "clean plain text is read unchanged");
    }
    const std::size_t half = bytes.size() / 2;
    for (const std::string& packed : {gzip_member(bytes), gzip_member(bytes.substr(0, half)) +
                                                              gzip_member(bytes.substr(half))}) {
      const ReadStatus packed_status = reader.read_bytes(packed);
      check_text(reader, packed_status);
      fuzz::check(packed_status == ReadStatus::ok && reader.text() == text,
                  "gzip members read as the plain text they hold");
    }
  }

  write_scratch_file(bytes);
  const ReadStatus file_status = reader.read_file(scratch_file());
  check_text(reader, file_status);
  fuzz::check(file_status == status && reader.text() == text, "a file reads as its bytes");
  return 0;
}
