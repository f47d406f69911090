// What the tests of the report windows share: generated logs that a method
// runs over, as the window and haineria-cli run it, and the cells that a
// window shows, read back into a report.
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamelog/filters.h"
#include "report/model.h"
#include "statistics/statistics.h"
#include "support/generated_logs.h"

namespace gui_test {

// Closes the window at the end of a case, whatever it asserted.
struct WindowCloser {
  QPointer<QWidget> window;
  ~WindowCloser();
};

// Filters and the haineria-cli arguments that ask for the same games.
struct FilterCase {
  const char* name;
  gamelog::Filters filters;
  std::vector<std::string> arguments;
};
// Filters that keep no game of the generated logs: every share and mean is "---".
gamelog::Filters no_game_kept();
// Four players, three players, a few recent east-south games, and no game kept.
std::vector<FilterCase> filter_cases();

// A suite over one folder of generated logs, four- and three-player games
// mixed, made once for all its cases.
class GeneratedLogsTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  static std::string logs();
  // The report of `method` over the logs, as a window gets it.
  static report::Report run(statistics::Method method, const gamelog::Filters& filters);
  // What haineria-cli prints as text with `--method method_name` and
  // `arguments` for the logs.
  static std::string cli_text(const char* method_name, std::vector<std::string> arguments);

  // For every filter case: each cell of the window that `open` makes of the
  // method's report is the model's, and printed as haineria-cli prints a
  // report, the window's cells give exactly what haineria-cli printed for the
  // same logs and filters.
  static void expect_cells_are_the_command_lines(
      statistics::Method method, const char* method_name,
      const std::function<QWidget*(const report::Report&)>& open);

 private:
  static inline std::unique_ptr<test_support::GeneratedLogs> logs_;
};

// The tables as the window shows them, in the report's order, with the
// model's figures: the next table of a report table's column frame stands for
// it. Each cell's text is read from its view, and a row counts as banded when
// its first cell is shaded.
report::Report shown_report(const QWidget& window, const report::Report& model);

// Every heading, label, cell and band of `shown` is the model's.
void expect_same_tables(const report::Report& shown, const report::Report& model);

// The report printed as haineria-cli prints its text.
std::string cli_rendering(const report::Report& report);

// A window whose page is wider than the test's screen opens no larger than
// the screen and scrolls to what lies beyond it, and given the room it shows
// the whole page without a scroll bar.
void expect_fits_the_screen_and_scrolls_beyond_it(QWidget& window);

}  // namespace gui_test
