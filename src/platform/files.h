// The few file operations that the standard library cannot express and that
// the files the program writes need: appending so that concurrent writers
// never split each other's lines, creating a file with given permission
// bits, replacing a file by another in one step, and full disks or size
// limits that fail a write instead of ending the process.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Makes a write beyond the process's file-size limit fail like a write to a
// full disk, instead of ending the process with a signal (POSIX; nothing to
// do elsewhere). Called by everything here that writes; idempotent.
void fail_writes_beyond_size_limit();

// What one write did: how many bytes went out, and why not all of them.
struct WriteOutcome {
  std::size_t written = 0;
  std::string problem;  // empty when every byte went out
};

// A file opened for appending only. Each append is one write at the file's
// end, so that the bytes of one append stay together however many processes
// append to the same file at once.
class AppendFile {
 public:
  // Opens `file`, creating it when it is missing. A named pipe without a
  // reader is not waited for: it cannot be opened.
  explicit AppendFile(const std::filesystem::path& file);
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  bool is_open() const;
  // Why the file could not be opened; empty when it is open.
  const std::string& open_problem() const { return open_problem_; }
  // Whether the file was a regular file that did not end with a line feed
  // when it was opened: its last line was cut short.
  bool ended_mid_line() const { return ended_mid_line_; }

  WriteOutcome append(std::string_view bytes);

 private:
#ifdef _WIN32
  void* handle_;
#else
  int descriptor_ = -1;
#endif
  std::string open_problem_;
  bool ended_mid_line_ = false;
};

// Creates `file`, which must not exist yet, holding `bytes`, and makes its
// content durable. The file gets the permission bits of `model` (and, where
// the system lets the process, its owner) when `model` is given, else the
// usual ones for a new file. Nothing on success; else why not, and the file
// is removed again.
std::optional<std::string> create_file(const std::filesystem::path& file, std::string_view bytes,
                                       const std::filesystem::path* model);

// Puts the file `from` in the place of `to` in one step: `to` afterwards is
// either the old file or the new one, never neither. Where the system keeps
// a replaced file's attributes and access rights on the new one, it does.
std::optional<std::string> replace_file(const std::filesystem::path& from,
                                        const std::filesystem::path& to);

// Why this process may not open the existing file `file` for writing, or
// nothing when it may.
std::optional<std::string> write_access_problem(const std::filesystem::path& file);

}  // namespace platform
