#include "gamelog/error_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using gamelog::ErrorCode;

TEST(ErrorLog, AppendsOneTimeStampedLinePerEvent) {
  test_support::TempDir dir;
  const auto file = dir.path() / "haineria_error.log";
  test_support::write_file(
      file, test_support::platform_lines("2019-01-23 21:05:09,347:ERROR:E1-1 in [old]\n"));
  {
    gamelog::ErrorLog log(file);
    ASSERT_TRUE(log.is_open());
    log.write(ErrorCode::E1_1, "C:/log\\a.mjlog");
    log.write(ErrorCode::E4_3, "d/x&tw=1.mjlog");
    // Written through at once: the line is there before the log is closed.
    EXPECT_EQ(test_support::error_messages(file).size(), 3u);
  }
  EXPECT_EQ(test_support::error_messages(file),
            (std::vector<std::string>{"E1-1 in [old]", "E1-1 in [C:/log\\a.mjlog]",
                                      "E4-3 in [d/x&tw=1.mjlog]"}));
}

// Held lines wait until the last holder ends, or until a few dozen fill one
// write, and reach the file whole and in their order.
TEST(ErrorLog, HeldLinesGoOutTogetherInTheirOrder) {
  test_support::TempDir dir;
  const auto file = dir.path() / "haineria_error.log";
  gamelog::ErrorLog log(file);
  std::vector<std::string> expected;
  {
    const gamelog::HeldLines outer(log);
    {
      const gamelog::HeldLines inner(log);
      log.write(ErrorCode::E1_1, "a");
      expected.push_back("E1-1 in [a]");
    }
    log.write(ErrorCode::E2_1, "b");
    expected.push_back("E2-1 in [b]");
    EXPECT_TRUE(test_support::error_messages(file).empty());
    for (int i = 0; i < 70; ++i) {
      log.write(ErrorCode::E5_1, std::to_string(i));
      expected.push_back("E5-1 in [" + std::to_string(i) + "]");
    }
    // The first 64 went out in one write; the rest wait.
    EXPECT_EQ(test_support::error_messages(file),
              std::vector<std::string>(expected.begin(), expected.begin() + 64));
  }
  EXPECT_EQ(test_support::error_messages(file), expected);
  // Unheld again: written through at once.
  log.write(ErrorCode::E1_2, "c");
  expected.push_back("E1-2 in [c]");
  EXPECT_EQ(test_support::error_messages(file), expected);
}

TEST(ErrorLog, TimeStampHasMilliseconds) {
  EXPECT_TRUE(std::regex_match(gamelog::local_time_stamp(),
                               std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3})")));
}

TEST(ErrorLog, EveryCodeHasItsText) {
  const std::pair<ErrorCode, const char*> codes[] = {
      {ErrorCode::E1_1, "E1-1"}, {ErrorCode::E1_7, "E1-7"}, {ErrorCode::E2_1, "E2-1"},
      {ErrorCode::E2_6, "E2-6"}, {ErrorCode::E3_1, "E3-1"}, {ErrorCode::E3_4, "E3-4"},
      {ErrorCode::E4_1, "E4-1"}, {ErrorCode::E4_3, "E4-3"}, {ErrorCode::E5_1, "E5-1"},
  };
  for (const auto& [code, text] : codes) EXPECT_EQ(gamelog::code_text(code), text);
}

TEST(ErrorLog, LogThatCannotBeOpenedWritesNothingAndSaysWhy) {
  test_support::TempDir dir;
  // Its folder is missing: nothing is written, nothing stops, and the reason is kept.
  gamelog::ErrorLog missing(dir.path() / "no" / "such" / "folder" / "log");
  EXPECT_FALSE(missing.is_open());
  EXPECT_FALSE(missing.problem().empty());
  missing.write(ErrorCode::E1_1, "x");
}

// A path that is no text in the log's encoding keeps its line, in its own
// bytes: without it the user would never learn that the file was passed over.
TEST(ErrorLog, PathThatIsNoTextKeepsItsLine) {
  test_support::TempDir dir;
  const auto file = dir.path() / "log";
  gamelog::ErrorLog log(file);
  log.write(ErrorCode::E1_2,
            "bad\xff"
            "name");
  log.write(ErrorCode::E1_3, "good");
  EXPECT_EQ(test_support::error_messages(file), (std::vector<std::string>{"E1-2 in [bad\xff"
                                                                          "name]",
                                                                          "E1-3 in [good]"}));
  EXPECT_TRUE(log.problem().empty());
}

}  // namespace
