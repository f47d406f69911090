// The analysis over a folder: which games it counts, which it adds, and the lines it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "log_script.h"
#include "support/test_support.h"

namespace {

using replay_test::LogScript;

std::string sound_game() {
  LogScript s;
  s.deal({"123m456p789s2s115z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.draw(0, "3s").discard(0, "5z").exhaustive_draw();
  return s.text();
}

std::string inconsistent_game() {
  LogScript s;
  s.deal({"123m456p789s2s115z", "1199m1199p55667z", "2288m2288p33774z", "3377m3377p6699s4z"}, "9m");
  s.tag("<D0/>");
  return s.text();
}

// The text of a row's first value, without its justifying blanks.
std::string first_value(const report::Report& report, const std::string& label) {
  for (const report::Table& table : report.tables) {
    for (const report::Row& row : table.rows) {
      if (row.label == label) return row.values.at(0).substr(row.values[0].find_first_not_of(' '));
    }
  }
  return "no row " + label;
}

std::string game_without_ranks() {
  std::string text = sound_game();
  text.replace(text.find("dan="), 3, "nad");
  return text;
}

// The recent-games limit counts what the overall statistics count: a game that does not
// replay counts (and writes E5-1), a game without ranks does not (and writes E1-4), and no
// round-scan line is written.
TEST(AnalysisRun, LimitCountsWhatTheOverallStatisticsCount) {
  test_support::TempDir dir;
  const std::string folder = dir.text() + "/logs";
  // Newest first: 04, 03, 02, 01.
  test_support::write_file(dir.path() / "logs" / "04&tw=0.mjlog",
                           test_support::gzip(inconsistent_game()));
  test_support::write_file(dir.path() / "logs" / "03&tw=0.mjlog",
                           test_support::gzip(game_without_ranks()));
  test_support::write_file(dir.path() / "logs" / "02&tw=0.mjlog", test_support::gzip(sound_game()));
  test_support::write_file(dir.path() / "logs" / "01&tw=0.mjlog", test_support::gzip(sound_game()));

  gamelog::Filters filters;
  filters.recent = 2;
  const auto log_file = dir.path() / "errors.log";
  report::Report result;
  {
    gamelog::ErrorLog error_log(log_file);
    analysis::Aggregation aggregation(filters.players);
    EXPECT_EQ(gamelog::walk(folder, filters, gamelog::FileErrorFamily::e1, error_log, aggregation,
                            {.threads = 1})
                  .status,
              gamelog::WalkStatus::completed);
    result = analysis::build_report(aggregation.counters());
  }
  EXPECT_EQ(test_support::error_messages(log_file),
            (std::vector<std::string>{
                "E5-1 in [" + test_support::walk_path(folder, "04&tw=0.mjlog") + "]",
                "E1-4 in [" + test_support::walk_path(folder, "03&tw=0.mjlog") + "]"}));
  EXPECT_EQ(first_value(result, "試合数"), "1");
  EXPECT_EQ(first_value(result, "局数"), "1");
}

}  // namespace
