// The error log against names that try to forge lines, names that are no
// text, a second process appending at the same time, and disks that fill up.
// Whatever happens, one event is one line, a line is never mixed with
// another, and the program goes on.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "counted_game.h"
#include "disk_limits.h"
#include "encoding/system_text.h"
#include "gamelog/error_log.h"
#include "gamelog/walk.h"
#include "overall/overall.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using gamelog::ErrorCode;
using test_support::gzip;
using test_support::write_file;

using hostile_test::GAME;

std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a log, each without its line end; the text after the last
// line end, if any, is the last element.
std::vector<std::string> raw_lines(const fs::path& file) {
  const std::string text = file_text(file);
  const std::string_view line_end = encoding::LINE_END;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(line_end, start)) != std::string::npos;
       start = end + line_end.size()) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool is_log_line(const std::string& line, std::string_view message) {
  static const std::regex TIME_STAMP(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3}:ERROR:)");
  constexpr std::size_t STAMP_SIZE = 30;  // "2019-01-23 21:05:09,347:ERROR:"
  return line.size() == STAMP_SIZE + message.size() &&
         std::regex_match(line.substr(0, STAMP_SIZE), TIME_STAMP) &&
         std::string_view(line).substr(STAMP_SIZE) == message;
}

class HostileErrorLog : public testing::Test {
 protected:
  fs::path logs() const { return dir.path() / "logs"; }
  fs::path log_file() const { return dir.path() / "errors.log"; }
  std::string in_logs(std::string_view name) const { return (logs() / name).string(); }

  // The overall statistics over logs(), newest first (so in a known order).
  std::int64_t walk() const {
    overall::Aggregation aggregation(gamelog::PlayerFilter::four);
    gamelog::ErrorLog error_log(log_file());
    EXPECT_EQ(gamelog::walk(logs().string(), {.recent = 1000}, gamelog::FileErrorFamily::e1,
                            error_log, aggregation, {1, {}})
                  .status,
              gamelog::WalkStatus::completed);
    return aggregation.game_count();
  }

  test_support::TempDir dir;
};

#ifndef _WIN32  // names with control characters and bytes that are no text

// A name with a line feed once wrote a whole forged line of its own.
TEST_F(HostileErrorLog, ControlCharactersOfANameAreEscapedSoOneEventIsOneLine) {
  const std::string forger =
      "inj\n2019-01-01 00:00:00,000:ERROR:E1-7 in [C:\\fake&tw=0.mjlog].mjlog";
  write_file(logs() / forger, "no game");
  write_file(logs() / "tab\there.mjlog", "no seat");
  write_file(logs() / "cr\rand\x01\x1b\x7f&tw=1.mjlog", gzip("<mjloggm"));  // no type

  EXPECT_EQ(walk(), 0);
  EXPECT_EQ(test_support::error_messages(log_file()),
            (std::vector<std::string>{
                "E1-1 in [" + in_logs("tab\\there.mjlog") + "]",
                "E1-2 in [" +
                    in_logs("inj\\n2019-01-01 00:00:00,000:ERROR:E1-7 in "
                            "[C:\\fake&tw=0.mjlog].mjlog") +
                    "]",
                "E1-2 in [" + in_logs("cr\\rand\\x01\\x1B\\x7F&tw=1.mjlog") + "]",
            }));
}

// A name that is not valid in the system's encoding is still a file of the
// walk: its line is written with the name's own bytes.
TEST_F(HostileErrorLog, NamesThatAreNoTextKeepTheirLines) {
  write_file(logs() / "3-counted\xff&tw=0.mjlog", gzip(GAME));
  write_file(logs() / "2-bad\xff\xfe.mjlog", gzip(GAME));                     // no seat
  write_file(logs() / "1-cut\xe3\x81&tw=2.mjlog", gzip(GAME).substr(0, 30));  // damaged

  EXPECT_EQ(walk(), 1);
  EXPECT_EQ(test_support::error_messages(log_file()),
            (std::vector<std::string>{"E1-1 in [" + in_logs("2-bad\xff\xfe.mjlog") + "]",
                                      "E1-7 in [" + in_logs("1-cut\xe3\x81&tw=2.mjlog") + "]"}));
}

// Two runs writing the same log at once: each line goes out in one write to
// the log's end, so no line is split by the other's.
// Every line also looks at the log's end for a line cut short: the other
// process's line still being written must never be taken for one (which
// would leave an empty line).
TEST_F(HostileErrorLog, TwoProcessesAppendingNeverMixTheirLines) {
  // Enough for lines split into two writes to be caught mixed many times
  // over (about 1.5 in 100 were), few enough for a busy machine.
  constexpr int LINES = 5'000;
  // Longer than any buffer that would split a line into several writes.
  const std::string long_name(5000, 'x');
  const auto path_of = [&](int process, int line) {
    return std::to_string(process) + "/" + std::to_string(line) + "/" + long_name;
  };
  std::vector<pid_t> children;
  for (int process = 0; process < 2; ++process) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      gamelog::ErrorLog log(log_file());
      for (int line = 0; line < LINES; ++line) log.write(ErrorCode::E1_1, path_of(process, line));
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // Each process's lines whole, in its own order.
  std::vector<int> next(2, 0);
  std::size_t mixed = 0;
  for (const std::string& message : test_support::error_messages(log_file())) {
    const int process = message.size() > 9 ? message[9] - '0' : -1;
    if ((process == 0 || process == 1) &&
        message == "E1-1 in [" + path_of(process, next[process]) + "]") {
      ++next[process];
    } else {
      ++mixed;
    }
  }
  EXPECT_EQ(mixed, 0u);
  EXPECT_EQ(next, (std::vector<int>{LINES, LINES}));
}

#endif

// A run that ended in the middle of a line (a full disk) left it without its
// line end; the next run's first line must not be glued onto it.
TEST_F(HostileErrorLog, LineCutShortBeforeTheLogWasOpenedIsEndedFirst) {
  const std::string cut = "2019-01-23 21:05:09,347:ERROR:E1-1 in [par";
  write_file(log_file(), cut);
  {
    gamelog::ErrorLog log(log_file());
    log.write(ErrorCode::E1_3, "next");
  }
  const std::vector<std::string> lines = raw_lines(log_file());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], cut);
  EXPECT_TRUE(is_log_line(lines[1], "E1-3 in [next]")) << lines[1];
  EXPECT_TRUE(file_text(log_file()).ends_with(encoding::LINE_END));
}

#ifndef _WIN32

// What a log holds after a line was cut short in the middle of a run: the
// lines before it whole, the cut line ended, the lines after it whole.
void expect_cut_line_ended(const fs::path& file, std::string_view cut_message) {
  constexpr std::size_t STAMP_SIZE = 30;  // "2019-01-23 21:05:09,347:ERROR:"
  const std::vector<std::string> lines = raw_lines(file);
  ASSERT_EQ(lines.size(), 3u) << file_text(file).substr(0, 200);
  EXPECT_TRUE(is_log_line(lines[0], "E1-1 in [first]")) << lines[0];
  ASSERT_GT(lines[1].size(), STAMP_SIZE);
  EXPECT_LT(lines[1].size(), STAMP_SIZE + cut_message.size());
  EXPECT_TRUE(cut_message.starts_with(std::string_view(lines[1]).substr(STAMP_SIZE)));
  EXPECT_TRUE(is_log_line(lines[2], "E1-3 in [after]")) << lines[2].substr(0, 200);
}

// A file-size limit cuts a line short and then refuses bytes, as a full disk
// does; the signal that such a limit raises must not end the program.
TEST_F(HostileErrorLog, FileSizeLimitCutsALineButNeverEndsTheProgram) {
  const std::string long_path(4000, 'y');
  EXPECT_EXIT(
      {
        gamelog::ErrorLog log(log_file());
        log.write(ErrorCode::E1_1, "first");
        hostile::FileSizeLimit limit(fs::file_size(log_file()) + 1000);
        if (!limit.active()) std::exit(0);
        log.write(ErrorCode::E1_2, long_path);
        log.write(ErrorCode::E1_2, long_path);
        limit.lift();
        log.write(ErrorCode::E1_3, "after");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  expect_cut_line_ended(log_file(), "E1-2 in [" + long_path + "]");
}

// The same on a disk that really fills up, where the test may mount one.
TEST_F(HostileErrorLog, FullDiskCutsALineThatTheNextLineDoesNotJoin) {
  const fs::path disk_folder = dir.path() / "disk";
  const hostile::SmallDisk disk(disk_folder, 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  const fs::path file = disk_folder / "errors.log";
  const std::string long_path(8000, 'z');

  gamelog::ErrorLog log(file);
  log.write(ErrorCode::E1_1, "first");
  // Fill the disk: only what is left of the log's last block takes bytes.
  const fs::path filler = disk_folder / "filler";
  {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(512, '.');
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
  }
  log.write(ErrorCode::E1_2, long_path);
  fs::remove(filler);
  log.write(ErrorCode::E1_3, "after");
  expect_cut_line_ended(file, "E1-2 in [" + long_path + "]");
}

#endif

}  // namespace
