#include "platform/files.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#ifdef _WIN32
#include "platform/windows.h"
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string short_write_problem(std::size_t written, std::size_t size) {
  return "only " + std::to_string(written) + " of " + std::to_string(size) +
         " bytes were written (the disk may be full)";
}

}  // namespace

#ifdef _WIN32

namespace {

std::string last_error_text() {
  return std::system_category().message(static_cast<int>(GetLastError()));
}

// Writes of more than this are split, as a DWORD counts the bytes of one.
constexpr std::size_t LARGEST_WRITE = 1u << 30;

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

OVERLAPPED at_offset(ULONGLONG offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

// Whether the file's last byte is other than a line feed; an empty file, or
// one that cannot be read, is taken as whole.
bool ends_mid_line(HANDLE reader) {
  LARGE_INTEGER size{};
  if (reader == nullptr || !GetFileSizeEx(reader, &size) || size.QuadPart <= 0) return false;
  OVERLAPPED at = at_offset(static_cast<ULONGLONG>(size.QuadPart - 1));
  char last = '\n';
  DWORD read = 0;
  return ReadFile(reader, &last, 1, &read, &at) && read == 1 && last != '\n';
}

// Held while a line is appended. Every appender of this program takes it. A
// lock on the file's bytes would keep other handles from reading them, so
// the lock is on a byte far beyond any end the file will have.
class AppendLock {
 public:
  explicit AppendLock(HANDLE handle) : handle_(handle) {
    OVERLAPPED at = at_offset(LOCKED_BYTE);
    locked_ = handle_ != nullptr && LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at);
  }
  ~AppendLock() {
    OVERLAPPED at = at_offset(LOCKED_BYTE);
    if (locked_) UnlockFileEx(handle_, 0, 1, 0, &at);
  }
  AppendLock(const AppendLock&) = delete;
  AppendLock& operator=(const AppendLock&) = delete;

 private:
  static constexpr ULONGLONG LOCKED_BYTE = 0x7FFFFFFFFFFFFFFEull;
  HANDLE handle_;
  bool locked_ = false;
};

}  // namespace

void fail_writes_beyond_size_limit() {}

AppendFile::AppendFile(const fs::path& file) {
  // Append data only, without the right to write elsewhere: the system then
  // puts every write at the end in one piece.
  handle_ = CreateFileW(file.c_str(), FILE_APPEND_DATA | SYNCHRONIZE, SHARE_ALL, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    handle_ = nullptr;
    open_problem_ = last_error_text();
    return;
  }
  if (GetFileType(handle_) != FILE_TYPE_DISK) return;
  // The appending handle can neither read nor lock: a second one does both.
  reader_ = CreateFileW(file.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
  if (reader_ == INVALID_HANDLE_VALUE) reader_ = nullptr;
}

AppendFile::~AppendFile() {
  if (reader_ != nullptr) CloseHandle(reader_);
  if (handle_ != nullptr) CloseHandle(handle_);
}

bool AppendFile::is_open() const {
  return handle_ != nullptr;
}

WriteOutcome AppendFile::append_lines(std::string_view lines, std::string_view line_end) {
  if (handle_ == nullptr) return {0, open_problem_};
  const AppendLock lock(reader_);
  std::string bytes(ends_mid_line(reader_) ? line_end : std::string_view());
  bytes += lines;
  const DWORD size = static_cast<DWORD>(std::min(bytes.size(), LARGEST_WRITE));
  DWORD written = 0;
  if (!WriteFile(handle_, bytes.data(), size, &written, nullptr)) return {0, last_error_text()};
  if (written < bytes.size()) return {written, short_write_problem(written, bytes.size())};
  return {written, {}};
}

std::optional<std::string> create_file(const fs::path& file, std::string_view bytes,
                                       const fs::path* /*model: kept by replace_file*/) {
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return last_error_text();
  std::optional<std::string> problem;
  for (std::size_t done = 0; !problem && done < bytes.size();) {
    const DWORD size = static_cast<DWORD>(std::min(bytes.size() - done, LARGEST_WRITE));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data() + done, size, &written, nullptr)) {
      problem = last_error_text();
    } else if (written == 0) {
      problem = short_write_problem(done, bytes.size());
    }
    done += written;
  }
  if (!problem && !FlushFileBuffers(handle)) problem = last_error_text();
  CloseHandle(handle);
  if (problem) DeleteFileW(file.c_str());
  return problem;
}

std::optional<std::string> replace_file(const fs::path& from, const fs::path& to) {
  std::error_code ignored;
  if (fs::exists(to, ignored)) {
    // Keeps the replaced file's attributes and access rights.
    if (ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                     nullptr)) {
      return std::nullopt;
    }
    return last_error_text();
  }
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return std::nullopt;
  }
  return last_error_text();
}

std::optional<std::string> write_access_problem(const fs::path& file) {
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, SHARE_ALL, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return last_error_text();
  CloseHandle(handle);
  return std::nullopt;
}

#else

namespace {

std::string error_text(int error) {
  return std::generic_category().message(error);
}

// A descriptor that reads the regular file `file`, opened for appending as
// `appended` (which cannot read), if it is still the same file; else -1.
int reader_of(const fs::path& file, const struct stat& appended) {
  const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (reader < 0) return -1;
  struct stat read_status {};
  if (::fstat(reader, &read_status) == 0 && read_status.st_dev == appended.st_dev &&
      read_status.st_ino == appended.st_ino) {
    return reader;
  }
  ::close(reader);
  return -1;
}

// Whether the file's last byte is other than a line feed; an empty file, or
// one that cannot be read, is taken as whole.
bool ends_mid_line(int reader) {
  struct stat status {};
  char last = '\n';
  return reader >= 0 && ::fstat(reader, &status) == 0 && status.st_size > 0 &&
         ::pread(reader, &last, 1, status.st_size - 1) == 1 && last != '\n';
}

// Held while a line is appended. Every appender of this program takes it;
// where the system has no such locks, lines are appended without.
class AppendLock {
 public:
  explicit AppendLock(int descriptor) : descriptor_(descriptor) {
    int result = 0;
    do {
      result = ::flock(descriptor_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
  }
  ~AppendLock() { ::flock(descriptor_, LOCK_UN); }
  AppendLock(const AppendLock&) = delete;
  AppendLock& operator=(const AppendLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace

void fail_writes_beyond_size_limit() {
  static std::once_flag once;
  std::call_once(once, [] { ::signal(SIGXFSZ, SIG_IGN); });
}

AppendFile::AppendFile(const fs::path& file) {
  fail_writes_beyond_size_limit();
  // Without O_NONBLOCK, opening a named pipe in the file's place would wait
  // for a reader; with it, a pipe without one cannot be opened.
  descriptor_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor_ < 0) {
    open_problem_ = error_text(errno);
    return;
  }
  // A pipe with a reader takes writes as a pipe does, waiting while it is full.
  const int flags = ::fcntl(descriptor_, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK);
  struct stat status {};
  if (::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
    reader_ = reader_of(file, status);
  }
}

AppendFile::~AppendFile() {
  if (reader_ >= 0) ::close(reader_);
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool AppendFile::is_open() const {
  return descriptor_ >= 0;
}

WriteOutcome AppendFile::append_lines(std::string_view lines, std::string_view line_end) {
  if (descriptor_ < 0) return {0, open_problem_};
  const AppendLock lock(descriptor_);
  std::string bytes(ends_mid_line(reader_) ? line_end : std::string_view());
  bytes += lines;
  ssize_t written = 0;
  do {
    written = ::write(descriptor_, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  if (written < 0) return {0, error_text(errno)};
  const auto count = static_cast<std::size_t>(written);
  // What is left is not written in a second write: another process's line
  // could come between the two pieces.
  if (count < bytes.size()) return {count, short_write_problem(count, bytes.size())};
  return {count, {}};
}

std::optional<std::string> create_file(const fs::path& file, std::string_view bytes,
                                       const fs::path* model) {
  fail_writes_beyond_size_limit();
  struct stat model_status {};
  const bool has_model = model != nullptr && ::stat(model->c_str(), &model_status) == 0;
  // With a model, nobody else may open the file before it has the model's bits.
  const int descriptor =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, has_model ? 0600 : 0666);
  if (descriptor < 0) return error_text(errno);
  std::optional<std::string> problem;
  if (has_model) {
    // The owner first: changing it may clear bits that the mode then sets. A
    // process that may not give the file away keeps it as its own.
    if (model_status.st_uid != ::geteuid() || model_status.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored =
          ::fchown(descriptor, model_status.st_uid, model_status.st_gid);
    }
    if (::fchmod(descriptor, model_status.st_mode & 0777) != 0) problem = error_text(errno);
  }
  for (std::size_t done = 0; !problem && done < bytes.size();) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno != EINTR) problem = error_text(errno);
    } else if (written == 0) {
      problem = short_write_problem(done, bytes.size());
    } else {
      done += static_cast<std::size_t>(written);
    }
  }
  // On the disk before it takes the old file's place, so that a crash leaves one or the other.
  if (!problem && ::fsync(descriptor) != 0) problem = error_text(errno);
  if (::close(descriptor) != 0 && !problem) problem = error_text(errno);
  if (problem) ::unlink(file.c_str());
  return problem;
}

std::optional<std::string> replace_file(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return std::nullopt;
  return error_text(errno);
}

std::optional<std::string> write_access_problem(const fs::path& file) {
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return std::nullopt;
  return error_text(errno);
}

#endif

}  // namespace platform
