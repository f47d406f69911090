// Reading one game-log file into its log text.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "gamelog/byte_buffer.h"

struct libdeflate_decompressor;

namespace gamelog {

// A log text above this size is not read: no real game comes near it, and the
// cap bounds the memory that one damaged or hostile file can take.
inline constexpr std::size_t MAX_TEXT_BYTES = std::size_t{16} * 1024 * 1024;
// A file above this size is not read whole: its text would be above the cap,
// compressed or not (stored deflate blocks add only a few bytes per 64 KiB).
inline constexpr std::size_t MAX_FILE_BYTES = MAX_TEXT_BYTES + std::size_t{1024} * 1024;

enum class ReadStatus {
  ok,
  unreadable,  // cannot be opened or read, or vanished after listing
  damaged,     // gzip data that is not valid or ends early
  too_large,   // the text would exceed MAX_TEXT_BYTES
};

// Turns a file's bytes into the log text: gzip members (one or several in a
// row) are decompressed, anything else is taken as the text itself; line ends
// become single line feeds and bytes that are not UTF-8 become U+FFFD.
//
// One reader serves many files in turn and keeps its buffers, so a run makes
// no allocation per file once the largest file has been seen. Not shareable
// between threads; give each thread its own.
class LogReader {
 public:
  LogReader();  // throws std::bad_alloc when the decompressor cannot be had
  ~LogReader();
  LogReader(const LogReader&) = delete;
  LogReader& operator=(const LogReader&) = delete;

  [[nodiscard]] ReadStatus read_file(const std::filesystem::path& path);
  [[nodiscard]] ReadStatus read_bytes(std::string_view file_bytes);

  // The two halves of read_file, for callers that look at the file's size
  // before its text: the bytes of the file (false when it cannot be opened or
  // read), then their text.
  [[nodiscard]] bool load_file(const std::filesystem::path& path);
  std::size_t loaded_size() const { return file_bytes_.size(); }
  [[nodiscard]] ReadStatus decode_loaded() { return read_bytes(file_bytes_.view()); }

  // The text of the last successful read; valid until the next read.
  std::string_view text() const { return text_; }

  // The bytes that the reader's buffers hold on to between reads.
  std::size_t buffer_capacity() const {
    return file_bytes_.capacity() + text_buffer_.capacity() + sanitized_.capacity();
  }

 private:
  [[nodiscard]] ReadStatus decompress(std::string_view gzip_bytes);
  void normalise();

  struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const;
  };
  std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor_;
  ByteBuffer file_bytes_;
  ByteBuffer text_buffer_;
  ByteBuffer sanitized_;  // only used for text that is not valid UTF-8
  std::string_view text_;
};

}  // namespace gamelog
