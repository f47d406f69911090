// The error log: one time-stamped line per file or tag that a run cannot use.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace gamelog {

inline constexpr const char* ERROR_LOG_FILE = "haineria_error.log";

// The error codes. A line names a file that the run could not use whole and
// the code says what was wrong with it and what was left out; the run goes on
// with the next file or tag. E1 and E2 come from the overall statistics, E3
// and E4 from the winning-hand statistics, E5 from the play analysis, which
// also writes the E1 lines of a file or game header but no E2 line;
// README.md has the same table for users.
//
//   code  when                                             what is left out
//   E1-1  the path holds no seat ("tw=0" to "tw=3"), or
//         seat 3 of a three-player game, which is nobody's  the file
//   E1-2  the log has no usable type attribute              the file
//   E1-3  the log has no usable lobby attribute             the file
//   E1-4  the log has no usable dan attribute (ranks)       the game
//   E1-5  the log has no usable rate attribute (ratings)    the game
//   E1-6  the log has no usable owari attribute (result)    the game
//   E1-7  the file cannot be read, or is damaged gzip data
//         or too large                                      the file
//   E2-1  a win has no usable sc attribute (score changes)  that win
//   E2-2  a win has no winner seat (who)                    that win but its score change
//   E2-3  a win has no seat it came from (fromWho)          that win but its score change
//   E2-4  the player's win or deal-in has no usable ten     that win but its score change
//   E2-5  the player's own win (not a declared yakuman) has
//         no usable yaku list                               that win but its score change
//   E2-6  an exhaustive draw has no usable sc attribute     its score change
//   E3-1  as E1-1                                           the file
//   E3-2  as E1-2                                           the file
//   E3-3  as E1-3                                           the file
//   E3-4  as E1-7                                           the file
//   E4-1  the player's win has no usable ten attribute      all of that win but its count
//   E4-3  the player's win (not a declared yakuman) has no
//         usable yaku list, or a declared yakuman has no
//         usable yakuman list                               its yaku or yakuman, dora and class
//   E5-1  a round does not replay: a tile that is not where
//         the log says, a value it needs that cannot be
//         read, an event out of order or impossible, an
//         element that is not one whole tag                 the game
//
// "Usable" means present and within the numbers' range. A file is checked in
// this order: its seat, its reading, its type, the player-count filter, the
// empty seat of a three-player game, its lobby, the room and length filters,
// then its game; an empty file, and a file that a filter drops, write no line.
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
  E5_1,
  count  // not a code: the number of codes
};

std::string_view code_text(ErrorCode code);  // "E1-1" and so on, as the log writes it

// The message of a line: "E1-1 in [path]". The path's control characters
// (bytes 0x00 to 0x1F and 0x7F) are written as "\n", "\r", "\t" or "\xHH",
// so that a file name cannot end the line or forge another one.
std::string error_message(ErrorCode code, std::string_view path_text);

// Opened for appending once per process and written through line by line.
// Each line goes out in a single write at the file's end, so that two runs
// writing the same log never mix their lines, and a line cut short before
// (a full disk) gets a line end first. A log that cannot be opened,
// or a line that cannot be written, is dropped without stopping anything;
// problem() tells why.
class ErrorLog {
 public:
  // A log that writes nothing.
  ErrorLog() = default;
  explicit ErrorLog(const std::filesystem::path& file);

  bool is_open() const { return file_ && file_->is_open(); }

  // Why the log could not be opened, or why the first line that was lost
  // could not be written; empty while every line went out whole.
  const std::string& problem() const { return problem_; }

  // Appends "<local time>:ERROR:<message>" and a line end. The line is in
  // the system's encoding; a path that the encoding cannot represent keeps
  // its own bytes, so that its line is never dropped.
  void write(ErrorCode code, std::string_view path_text);

 private:
  friend class HeldLines;

  void write_held();

  std::unique_ptr<platform::AppendFile> file_;
  std::string problem_;
  int holders_ = 0;
  std::string held_;  // whole lines, each with its line end
  std::size_t held_count_ = 0;
};

// While one lives, the log's lines wait and go out together, a few dozen in
// one write and the rest when the last holder ends, still whole lines in
// their order: a run over thousands of damaged files then costs the log a
// few writes instead of several system calls for each line.
class HeldLines {
 public:
  explicit HeldLines(ErrorLog& log) : log_(log) { ++log_.holders_; }
  ~HeldLines() {
    if (--log_.holders_ == 0) log_.write_held();
  }
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;

 private:
  ErrorLog& log_;
};

// The time stamp of a line: "2019-01-23 21:05:09,347" in local time.
std::string local_time_stamp();

}  // namespace gamelog
