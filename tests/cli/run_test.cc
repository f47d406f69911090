/*
 * Runs the whole command-line program on small folders and checks its exit status, its output and
 * its error log together. One test writes a usable game beside an unreadable file and expects a
 * report over the first and a log entry for the second; the other covers usage errors, help and
 * the version.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/test_support.h"

namespace {

using cli_test::Outcome;
using cli_test::run;

TEST(CliRun, ReportsOverAFolderAndLogsWhatItSkips) {
  test_support::TempDir dir;
  const std::string game =
      R"(<mjloggm ver="2.3"><GO type="169" lobby="0"/><UN dan="10,10,10,10" )"
      R"(rate="1500.00,1500.00,1500.00,1500.00"/><INIT oya="1"/><T1/>)"
      R"(<AGARI ten="30,1000,0" yaku="8,1" who="0" fromWho="1" sc="0,10,0,-10,0,0,0,0" )"
      R"(owari="0,30.0,0,10.0,0,-10.0,0,-30.0" /></mjloggm>)";
  // The seat comes from tw=0 in the file name, so the player is the winner of the only round,
  // which gives the win rate of 1.000 expected below.
  test_support::write_file(dir.path() / "logs" / "1&tw=0.mjlog", test_support::gzip(game));
  test_support::write_file(dir.path() / "logs" / "2.mjlog", "x");
  const std::string log = (dir.path() / "e.log").string();
  const std::string folder = (dir.path() / "logs").string();

  const Outcome json = run({"--format", "json", "--error-log", log, folder});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find(R"({"label": "試合数", "values": ["       1"], "banded": false})"),
            std::string::npos);
  EXPECT_NE(json.out.find(R"({"label": "和了率", "values": ["   1.000"], "banded": false})"),
            std::string::npos);
  EXPECT_EQ(
      test_support::error_messages(log),
      std::vector<std::string>{"E1-1 in [" + test_support::walk_path(folder, "2.mjlog") + "]"});

  // Uses the same log as the first run, so the last message is the one to check. The same file
  // gets a different code under this method.
  const Outcome hands = run({"--method", "hands", "--error-log", log, folder});
  EXPECT_EQ(hands.status, 0);
  EXPECT_NE(hands.out.find("[総合]"), std::string::npos);
  EXPECT_EQ(test_support::error_messages(log).back(),
            "E3-1 in [" + test_support::walk_path(folder, "2.mjlog") + "]");
}

TEST(CliRun, ExitStatusOfUsageErrorsAndHelp) {
  const Outcome usage = run({"--room", "x", "logs"});
  EXPECT_EQ(usage.status, 2);
  // Standard output stays empty on a usage error, so a script never takes the message for a
  // report.
  EXPECT_TRUE(usage.out.empty());
  EXPECT_NE(usage.err.find("--room"), std::string::npos);
  EXPECT_EQ(run({"--help"}).status, 0);
  EXPECT_NE(run({"--help"}).out.find("Usage: haineria-cli"), std::string::npos);
  EXPECT_EQ(run({"--version"}).out, "haineria-cli 1.1\n");
}

}  // namespace
