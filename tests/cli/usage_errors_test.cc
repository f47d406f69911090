// What haineria-cli tells a script: a command line it cannot take exactly as
// written is a usage error (exit 2) rather than a report of something else,
// and an error log that cannot be kept is said on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "support/cli_run.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

using cli_test::Outcome;
using cli_test::run;

class CliUsage : public testing::Test {
 protected:
  CliUsage() { fs::create_directories(folder()); }

  std::string folder() const { return (dir.path() / "logs").string(); }
  std::string log() const { return (dir.path() / "e.log").string(); }

  test_support::TempDir dir;
};

struct UsageCase {
  std::string_view name;
  std::vector<std::string> options;  // before --error-log and the folder
  std::string_view folder_below;     // the folder given, below the test's folder
  std::string_view named;            // a text of the one-line message

  friend std::ostream& operator<<(std::ostream& out, const UsageCase& c) { return out << c.name; }
};

class UsageError : public CliUsage, public testing::WithParamInterface<UsageCase> {};

// Each of these once printed a report of every game, or of no game, with exit status 0.
TEST_P(UsageError, EndsWithStatusTwoAndOneLineNamingTheProblem) {
  test_support::write_file(dir.path() / "file.mjlog", "x");
  std::vector<std::string> arguments = GetParam().options;
  arguments.insert(arguments.end(),
                   {"--error-log", log(), (dir.path() / GetParam().folder_below).string()});
  const Outcome outcome = run(arguments);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_TRUE(outcome.out.empty());
  const std::string first_line = outcome.err.substr(0, outcome.err.find('\n'));
  EXPECT_NE(first_line.find(GetParam().named), std::string::npos) << outcome.err;
  EXPECT_FALSE(fs::exists(log()));  // nothing ran
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageError,
    testing::Values(UsageCase{"RecentWithPlus", {"--recent", "+3"}, "logs", "--recent"},
                    UsageCase{"RecentWithBlank", {"--recent", " 3"}, "logs", "--recent"},
                    UsageCase{"RecentWithExponent", {"--recent", "1e3"}, "logs", "--recent"},
                    UsageCase{"RecentFullWidth", {"--recent", "\xEF\xBC\x93"}, "logs", "--recent"},
                    UsageCase{"RecentNegative", {"--recent=-5"}, "logs", "--recent"},
                    UsageCase{"RecentEmpty", {"--recent", ""}, "logs", "--recent"},
                    UsageCase{"FolderThatDoesNotExist", {}, "nowhere", "does not exist"},
                    UsageCase{"FolderThatIsAFile", {}, "file.mjlog", "is not a folder"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST_F(CliUsage, RecentOfPlainDigitsIsTaken) {
  for (const char* recent : {"0", "007", "99999999999999999999"}) {
    const Outcome outcome = run({"--recent", recent, "--error-log", log(), folder()});
    EXPECT_EQ(outcome.status, 0) << recent << ": " << outcome.err;
  }
}

TEST_F(CliUsage, LinkToAFolderIsAFolder) {
  std::error_code error;
  fs::create_directory_symlink(folder(), dir.path() / "link", error);
  if (error) GTEST_SKIP() << "no symbolic links here";
  EXPECT_EQ(run({"--error-log", log(), (dir.path() / "link").string()}).status, 0);
}

// The run goes on without the log, but the user learns that skipped files
// were not noted, and where.
TEST_F(CliUsage, ErrorLogThatCannotBeOpenedGetsOneWarning) {
  test_support::write_file(dir.path() / "logs" / "1.mjlog", "no seat");
  test_support::write_file(dir.path() / "logs" / "2.mjlog", "no seat");
  const std::string missing = (dir.path() / "no" / "such.log").string();
  const Outcome outcome = run({"--format", "csv", "--error-log", missing, folder()});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.out.find("試合数"), std::string::npos);
  ASSERT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  EXPECT_NE(outcome.err.find("warning"), std::string::npos) << outcome.err;
  // The system's own words for the reason differ between systems; one follows the path.
  const std::string named = "'" + missing + "': ";
  const std::size_t at = outcome.err.find(named);
  ASSERT_NE(at, std::string::npos) << outcome.err;
  EXPECT_GT(outcome.err.size(), at + named.size() + 1) << outcome.err;
}

#ifndef _WIN32
TEST_F(CliUsage, ErrorLogThatTakesNoLinesGetsOneWarning) {
  // A device that refuses every byte, as a full disk does.
  const fs::path full_device = "/dev/full";
  if (!fs::exists(full_device)) GTEST_SKIP() << "no /dev/full here";
  test_support::write_file(dir.path() / "logs" / "1.mjlog", "no seat");
  test_support::write_file(dir.path() / "logs" / "2.mjlog", "no seat");
  const Outcome outcome = run({"--error-log", full_device.string(), folder()});
  EXPECT_EQ(outcome.status, 0);
  ASSERT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  EXPECT_NE(outcome.err.find(full_device.string()), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find(std::make_error_code(std::errc::no_space_on_device).message()),
            std::string::npos)
      << outcome.err;
}
#endif

TEST_F(CliUsage, HelpStatesTheUsageErrors) {
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"Exit status", "usage error", "plain digits", "not a folder"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
