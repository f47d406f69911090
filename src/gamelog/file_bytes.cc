#include "gamelog/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/folder_listing.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gamelog {
namespace {

constexpr std::size_t MIN_CAPACITY = 64 * 1024;

// An open file descriptor, closed when it goes.
class RawFile {
 public:
  explicit RawFile(const std::filesystem::path& path) {
#ifdef _WIN32
    descriptor_ = _wopen(platform::openable_path(path).c_str(), _O_RDONLY | _O_BINARY);
#else
    // Without O_NONBLOCK, opening a named pipe (one that took a listed file's
    // place) would wait for a writer. Reading a regular file never waits.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
  }
  ~RawFile() {
    if (descriptor_ < 0) return;
#ifdef _WIN32
    _close(descriptor_);
#else
    ::close(descriptor_);
#endif
  }
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  bool is_open() const {
    return descriptor_ >= 0;
  }

  // The size the file reports, or nothing when it is no regular file (a
  // named pipe or a device), which is never read.
  std::optional<std::size_t> regular_file_size() const {
#ifdef _WIN32
    struct _stat64 info;
    if (_fstat64(descriptor_, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
      return std::nullopt;
    }
#else
    struct stat info;
    if (::fstat(descriptor_, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
#endif
    return info.st_size < 0 ? 0 : static_cast<std::size_t>(info.st_size);
  }

  // Bytes read, 0 at the end of the file, -1 on an error.
  long long read(char* into, std::size_t count) {
    for (;;) {
#ifdef _WIN32
      const long long got =
          _read(descriptor_, into, static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30)));
#else
      const long long got = ::read(descriptor_, into, count);
#endif
      if (got >= 0 || errno != EINTR) return got;
    }
  }

 private:
  int descriptor_ = -1;
};

}  // namespace

bool read_file_bytes(const std::filesystem::path& path, std::size_t limit, ByteBuffer& out) {
  out.set_size(0);
  RawFile file(path);
  if (!file.is_open()) return false;
  const std::optional<std::size_t> file_size = file.regular_file_size();
  if (!file_size) return false;
  // Room for the whole file and one byte more, so that one read meets its end.
  out.reserve(std::max(std::min(*file_size, limit) + 1, MIN_CAPACITY));
  for (;;) {
    const std::size_t size = out.size();
    if (size > limit) return true;
    if (size == out.capacity()) out.reserve(std::min(out.capacity() * 2, limit + 1));
    const std::size_t wanted = out.capacity() - size;
    const long long got = file.read(out.data() + size, wanted);
    if (got < 0) return false;
    out.set_size(size + static_cast<std::size_t>(got));
    if (got == 0) return true;
  }
}

}  // namespace gamelog
