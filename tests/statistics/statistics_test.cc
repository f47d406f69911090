#include "statistics/statistics.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>

#include "support/test_support.h"

namespace {

using statistics::Method;
using statistics::RunStatus;
using test_support::gzip;
using test_support::write_file;

constexpr const char* HEAD =
    R"(<mjloggm ver="2.3"><GO type="169" lobby="0"/>)"
    R"(<UN dan="10,11,12,13" rate="1500.00,1600.00,1700.00,1800.00"/><INIT oya="0"/>)";
constexpr const char* WIN =
    R"(<AGARI ten="30,1000,0" yaku="1,1" who="0" fromWho="0" sc="250,10,250,-4,250,-3,250,-3")"
    R"( owari="260,10.0,246,-5.0,247,-2.0,247,-3.0" /></mjloggm>)";
// The same win without its score changes: a line about the tag (E2-1), the game still counts.
constexpr const char* WIN_WITHOUT_SC =
    R"(<AGARI ten="30,1000,0" yaku="1,1" who="0" fromWho="0")"
    R"( owari="260,10.0,246,-5.0,247,-2.0,247,-3.0" /></mjloggm>)";

class StatisticsRun : public testing::Test {
 protected:
  void SetUp() override {
    write_file(logs() / "1&tw=0.mjlog", gzip(std::string(HEAD) + WIN));
    write_file(logs() / "2&tw=0.mjlog", gzip(std::string(HEAD) + WIN_WITHOUT_SC));
    // Without ranks: the overall statistics pass the game over (E1-4), the hands count it.
    write_file(
        logs() / "3&tw=0.mjlog",
        gzip(R"(<mjloggm ver="2.3"><GO type="169" lobby="0"/><INIT oya="0"/>)" + std::string(WIN)));
    write_file(logs() / "4.mjlog", gzip(std::string(HEAD) + WIN));  // no seat: E1-1, E3-1
    write_file(logs() / "5&tw=0.mjlog", "");                        // empty: no line
  }
  std::filesystem::path logs() const { return dir.path() / "logs"; }
  statistics::RunOutcome run(Method method, std::stop_token stop = {}) {
    gamelog::ErrorLog no_log;
    gamelog::WalkOptions walk;
    walk.stop = stop;
    return statistics::run({method, logs().string(), {}}, {no_log, walk});
  }

  test_support::TempDir dir;
};

// The counts behind the main window's status line: files listed, games
// counted, and files passed over with a line about the whole file or its
// game (a line about one tag passes nothing over).
TEST_F(StatisticsRun, CountsWhatTheRunSaw) {
  struct Case {
    Method method;
    std::int64_t games_counted;
    std::size_t files_with_error_line;
  };
  // The history counts the games of the overall statistics, and gives them
  // in place of a report.
  for (const Case& c :
       {Case{Method::overall, 2, 2}, Case{Method::hands, 3, 1}, Case{Method::history, 2, 2}}) {
    const statistics::RunOutcome outcome = run(c.method);
    EXPECT_EQ(outcome.status, RunStatus::completed);
    const bool history = c.method == Method::history;
    EXPECT_EQ(outcome.report.has_value(), !history);
    EXPECT_EQ(outcome.games.has_value(), history);
    if (history) {
      EXPECT_EQ(static_cast<std::int64_t>(outcome.games->games.size()), 2);
    }
    EXPECT_TRUE(outcome.problem.empty());
    EXPECT_EQ(outcome.counts.files_listed, 5u);
    EXPECT_EQ(outcome.counts.games_counted, c.games_counted);
    EXPECT_EQ(outcome.counts.files_with_error_line, c.files_with_error_line);
  }
}

// A stopped run opens no report or history, and still says what it had seen.
TEST_F(StatisticsRun, AStoppedRunHasNoReport) {
  std::stop_source source;
  source.request_stop();
  for (const Method method : {Method::hands, Method::history}) {
    const statistics::RunOutcome outcome = run(method, source.get_token());
    EXPECT_EQ(outcome.status, RunStatus::stopped);
    EXPECT_FALSE(outcome.report.has_value());
    EXPECT_FALSE(outcome.games.has_value());
    EXPECT_EQ(outcome.counts.files_listed, 5u);
    EXPECT_EQ(outcome.counts.games_counted, 0);
  }
}

}  // namespace
