// The error log: one time-stamped line per file or tag that a run cannot use.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace gamelog {

inline constexpr const char* ERROR_LOG_FILE = "haineria_error.log";

// The error codes of the whole system, by group and number.
enum class ErrorCode {
  E1_1,
  E1_2,
  E1_3,
  E1_4,
  E1_5,
  E1_6,
  E1_7,
  E2_1,
  E2_2,
  E2_3,
  E2_4,
  E2_5,
  E2_6,
  E3_1,
  E3_2,
  E3_3,
  E3_4,
  E4_1,
  E4_3,
};

std::string_view code_text(ErrorCode code);  // "E1-1" and so on

// The message of a line: "E1-1 in [path]".
std::string error_message(ErrorCode code, std::string_view path_text);

// Opened for appending once per process and written through line by line.
// A log that cannot be opened, or a line that cannot be written, is dropped
// without stopping anything.
class ErrorLog {
 public:
  // A log that writes nothing.
  ErrorLog() = default;
  explicit ErrorLog(const std::filesystem::path& file);

  bool is_open() const { return file_ != nullptr; }

  // Appends "<local time>:ERROR:<message>" and a line end, and flushes.
  void write(ErrorCode code, std::string_view path_text);

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
};

// The time stamp of a line: "2019-01-23 21:05:09,347" in local time.
std::string local_time_stamp();

}  // namespace gamelog
