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

// A file opened for appending lines only. Each line is one write at the
// file's end, so that the bytes of one line stay together however many
// processes append to the same file at once.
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

  // Appends `lines`, one or more whole lines each ending with its line end,
  // in one write. When the file's last line has no line end (a run before
  // was cut short, or a write of this one), `line_end` goes first in the
  // same write, so that the first line is not glued onto it. The look at
  // the file's end and the write happen under a lock that every appender of
  // this program takes: another process's line still being written is never
  // taken for one cut short.
  [[nodiscard]] WriteOutcome append_lines(std::string_view lines, std::string_view line_end);

 private:
#ifdef _WIN32
  void* handle_;
  void* reader_ = nullptr;  // on the same file, to read its last byte; null if it cannot
#else
  int descriptor_ = -1;
  int reader_ = -1;  // on the same regular file, to read its last byte; -1 if none
#endif
  std::string open_problem_;
};

// Creates `file`, which must not exist yet, holding `bytes`, and makes its
// content durable. The file gets the permission bits of `model` (and, where
// the system lets the process, its owner) when `model` is given, else the
// usual ones for a new file. Nothing on success; else why not, and the file
// is removed again.
[[nodiscard]] std::optional<std::string> create_file(const std::filesystem::path& file,
                                                     std::string_view bytes,
                                                     const std::filesystem::path* model);

// Puts the file `from` in the place of `to` in one step: `to` afterwards is
// either the old file or the new one, never neither. Where the system keeps
// a replaced file's attributes and access rights on the new one, it does.
[[nodiscard]] std::optional<std::string> replace_file(const std::filesystem::path& from,
                                                      const std::filesystem::path& to);

// Why this process may not open the existing file `file` for writing, or
// nothing when it may.
[[nodiscard]] std::optional<std::string> write_access_problem(const std::filesystem::path& file);

}  // namespace platform
