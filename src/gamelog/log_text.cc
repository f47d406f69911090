/*
 * Turns the bytes of a log file, gzip or plain, into UTF-8 text with line feeds only. The bytes go
 * through decompression or a plain copy into text_buffer_, where line ends are rewritten in place,
 * and on to sanitized_ only when the UTF-8 needs repair. text_ is a view into whichever of these
 * two buffers holds the result, so each read empties it before the buffers change.
 */
#include "gamelog/log_text.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "encoding/utf8.h"
#include "gamelog/file_bytes.h"
#include "gamelog/gzip_header.h"

namespace gamelog {
namespace {

constexpr unsigned char GZIP_MAGIC0 = 0x1f;
constexpr unsigned char GZIP_MAGIC1 = 0x8b;
constexpr std::size_t MIN_OUTPUT_GUESS = 64 * 1024;

bool starts_with_gzip_magic(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == GZIP_MAGIC0 &&
         static_cast<unsigned char>(bytes[1]) == GZIP_MAGIC1;
}

// The last member's ISIZE field: the exact text size of an ordinary one-member file.
std::size_t size_hint(std::string_view gzip_bytes) {
  // A 10-byte header and an 8-byte trailer already make 18 bytes, so shorter data has no whole
  // trailer to take a size from.
  if (gzip_bytes.size() < 18) return MIN_OUTPUT_GUESS;
  const auto* tail =
      reinterpret_cast<const unsigned char*>(gzip_bytes.data() + gzip_bytes.size() - 4);
  const std::size_t isize = std::size_t{tail[0]} | std::size_t{tail[1]} << 8 |
                            std::size_t{tail[2]} << 16 | std::size_t{tail[3]} << 24;
  // The field can hold any value in a damaged file, so it only steers the first allocation: the
  // clamp keeps that between 64 KiB and one byte above the text cap.
  return std::clamp(isize, MIN_OUTPUT_GUESS, MAX_TEXT_BYTES + 1);
}

}  // namespace

void LogReader::DecompressorDeleter::operator()(libdeflate_decompressor* d) const {
  libdeflate_free_decompressor(d);
}

LogReader::LogReader() : decompressor_(libdeflate_alloc_decompressor()) {
  if (!decompressor_) throw std::bad_alloc();
}
LogReader::~LogReader() = default;

ReadStatus LogReader::read_file(const std::filesystem::path& path) {
  if (!load_file(path)) return ReadStatus::unreadable;
  return decode_loaded();
}

bool LogReader::load_file(const std::filesystem::path& path) {
  text_ = {};
  return read_file_bytes(path, MAX_FILE_BYTES, file_bytes_);
}

ReadStatus LogReader::read_bytes(std::string_view file_bytes) {
  text_ = {};
  if (file_bytes.size() > MAX_FILE_BYTES) return ReadStatus::too_large;
  if (starts_with_gzip_magic(file_bytes)) {
    const ReadStatus status = decompress(file_bytes);
    if (status != ReadStatus::ok) return status;
  } else {
    // The file cap is 1 MiB looser than the text cap, so a plain file of 16.5 MiB passes the first
    // test and is refused here.
    if (file_bytes.size() > MAX_TEXT_BYTES) return ReadStatus::too_large;
    text_buffer_.assign(file_bytes);
  }
  normalise();
  return ReadStatus::ok;
}

ReadStatus LogReader::decompress(std::string_view gzip_bytes) {
  text_buffer_.set_size(0);
  text_buffer_.reserve(size_hint(gzip_bytes));
  std::size_t in_pos = 0;
  std::size_t out_pos = 0;
  while (in_pos < gzip_bytes.size()) {
    // After a member there must be another whole member or the end of the file.
    const std::string_view member = gzip_bytes.substr(in_pos);
    if (!starts_with_gzip_magic(member) || !header_checksum_holds(member)) {
      return ReadStatus::damaged;
    }
    std::size_t in_used = 0;
    std::size_t out_made = 0;
    const libdeflate_result result = libdeflate_gzip_decompress_ex(
        decompressor_.get(), gzip_bytes.data() + in_pos, gzip_bytes.size() - in_pos,
        text_buffer_.data() + out_pos, text_buffer_.capacity() - out_pos, &in_used, &out_made);
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
      // The last growth step leaves room for one byte more than the cap allows, so running out of
      // space at that capacity proves that the text is too large.
      if (text_buffer_.capacity() > MAX_TEXT_BYTES) return ReadStatus::too_large;
      // in_pos and out_pos stay where they are, so only the current member is repeated. The size
      // is set first because the text of the members before it must survive the growth.
      text_buffer_.set_size(out_pos);
      text_buffer_.reserve(std::min(text_buffer_.capacity() * 2, MAX_TEXT_BYTES + 1));
      continue;  // the member is decompressed again into the larger buffer
    }
    if (result != LIBDEFLATE_SUCCESS) return ReadStatus::damaged;
    in_pos += in_used;
    out_pos += out_made;
    // Success does not prove the cap was kept: a text of 16 MiB and one byte fits the largest
    // buffer and is refused here.
    if (out_pos > MAX_TEXT_BYTES) return ReadStatus::too_large;
  }
  text_buffer_.set_size(out_pos);
  return ReadStatus::ok;
}

void LogReader::normalise() {
  char* const data = text_buffer_.data();
  const std::size_t size = text_buffer_.size();
  // "\r\n" and a lone "\r" both become "\n".
  if (size > 0 && std::memchr(data, '\r', size) != nullptr) {
    // out never passes in, so no unread byte is overwritten. The five bytes "a\r\n\rb" become the
    // four bytes "a\n\nb".
    std::size_t out = 0;
    for (std::size_t in = 0; in < size; ++in) {
      if (data[in] == '\r') {
        data[out++] = '\n';
        if (in + 1 < size && data[in + 1] == '\n') ++in;
      } else {
        data[out++] = data[in];
      }
    }
    text_buffer_.set_size(out);
  }
  if (encoding::is_valid_utf8(text_buffer_.view())) {
    text_ = text_buffer_.view();
  } else {
    sanitized_.set_size(0);
    // Repair can lengthen the text, since U+FFFD takes three bytes and may stand for a single bad
    // one. The room must be there beforehand because repair_utf8 writes through a bare pointer.
    sanitized_.reserve(encoding::repaired_size_bound(text_buffer_.size()));
    sanitized_.set_size(encoding::repair_utf8(text_buffer_.view(), sanitized_.data()));
    text_ = sanitized_.view();
  }
}

}  // namespace gamelog
