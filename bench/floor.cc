// haineria-floor [--threads N] FOLDER
//
// The least work that any reader of a log folder has to do, as the yardstick
// of the benchmark: the walk's own file list, every file read whole, and its
// gzip data decompressed once into a buffer that serves every file. Nothing
// is scanned. The run prints what it read and a checksum that does not depend
// on the order of the files, so the one-thread and the many-thread runs must
// print the same line.
#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "gamelog/byte_buffer.h"
#include "gamelog/file_bytes.h"
#include "gamelog/file_list.h"
#include "gamelog/log_text.h"
#include "gamelog/path_text.h"

namespace {

constexpr const char* USAGE = "usage: haineria-floor [--threads N] FOLDER\n";

struct Tally {
  std::uint64_t files = 0;
  std::uint64_t failed = 0;  // could not be read, or gzip data that does not decompress
  std::uint64_t file_bytes = 0;
  std::uint64_t text_bytes = 0;
  std::uint64_t checksum = 0;

  void add(const Tally& other) {
    files += other.files;
    failed += other.failed;
    file_bytes += other.file_bytes;
    text_bytes += other.text_bytes;
    checksum += other.checksum;  // a sum, so the order of the files does not matter
  }
};

// A few bytes of each text, mixed with its size: enough to tie the result to
// the texts without a second pass over them (the gzip trailer's CRC already
// made libdeflate look at every byte).
std::uint64_t text_fingerprint(std::string_view text) {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  const std::size_t n = std::min(text.size(), sizeof head);
  std::memcpy(&head, text.data(), n);
  std::memcpy(&tail, text.data() + text.size() - n, n);
  std::uint64_t h = text.size() * 0x9e3779b97f4a7c15ull;
  h ^= head + 0x632be59bd9b4e019ull + (h << 6) + (h >> 2);
  h ^= tail + 0x8cb92ba72f3d8dd7ull + (h << 6) + (h >> 2);
  return h;
}

bool is_gzip(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

// One thread's reader: its decompressor and buffers live for the whole run.
class FloorReader {
 public:
  FloorReader() : decompressor_(libdeflate_alloc_decompressor()) {
    // Big enough for any text the statistics accept; pages never written stay unused.
    text_.reserve(gamelog::MAX_TEXT_BYTES + 1);
  }

  void read(const std::string& path_text, Tally& tally) {
    ++tally.files;
    // The statistics' own reading: open, size, one read into a reused buffer.
    if (!gamelog::read_file_bytes(gamelog::text_to_path(path_text), gamelog::MAX_FILE_BYTES,
                                  file_)) {
      ++tally.failed;
      return;
    }
    const std::string_view bytes = file_.view();
    tally.file_bytes += bytes.size();
    if (bytes.empty()) return;
    if (!is_gzip(bytes)) {  // a plain-text log is its own text
      tally.text_bytes += bytes.size();
      tally.checksum += text_fingerprint(bytes);
      return;
    }
    std::size_t text_size = 0;
    if (libdeflate_gzip_decompress(decompressor_.get(), bytes.data(), bytes.size(), text_.data(),
                                   text_.capacity(), &text_size) != LIBDEFLATE_SUCCESS) {
      ++tally.failed;
      return;
    }
    tally.text_bytes += text_size;
    tally.checksum += text_fingerprint({text_.data(), text_size});
  }

 private:
  struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
  };
  std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor_;
  gamelog::ByteBuffer file_;
  gamelog::ByteBuffer text_;
};

Tally read_all(const std::vector<std::string>& files, unsigned threads) {
  if (threads <= 1) {
    FloorReader reader;
    Tally tally;
    for (const std::string& file : files) reader.read(file, tally);
    return tally;
  }
  // Each thread claims the next file; no order is kept, since nothing is added up in order.
  std::atomic<std::size_t> next{0};
  std::vector<Tally> tallies(threads);
  {
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (Tally& tally : tallies) {
      workers.emplace_back([&files, &next, &tally] {
        FloorReader reader;
        for (std::size_t i = next++; i < files.size(); i = next++) reader.read(files[i], tally);
      });
    }
  }
  Tally total;
  for (const Tally& tally : tallies) total.add(tally);
  return total;
}

struct Arguments {
  unsigned threads = 1;
  std::string folder;
};

// False for a usage error.
bool parse_arguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--threads" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      const auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), arguments.threads);
      if (error != std::errc() || end != value.data() + value.size()) return false;
      if (arguments.threads == 0) arguments.threads = std::thread::hardware_concurrency();
    } else if (arguments.folder.empty() && !argument.starts_with("--")) {
      arguments.folder = argument;
    } else {
      return false;
    }
  }
  return !arguments.folder.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!parse_arguments(argc, argv, arguments)) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  const std::vector<std::string> files = gamelog::list_game_logs(arguments.folder);
  const Tally tally = read_all(files, arguments.threads);
  std::printf("files %" PRIu64 " failed %" PRIu64 " file-bytes %" PRIu64 " text-bytes %" PRIu64
              " checksum %016" PRIx64 "\n",
              tally.files, tally.failed, tally.file_bytes, tally.text_bytes, tally.checksum);
  return tally.failed == 0 ? 0 : 1;
}
