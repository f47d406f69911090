/*
 * Compares what a report window shows with the report model and with the command line's text, over
 * logs generated once per suite and shared by its tests. For each filter case the model opens a
 * window, the window's tables are read back into a second report, and that report is checked
 * against the model cell by cell and then, rendered as text, against the command line's output. A
 * separate check covers the window's size and scrolling.
 */
#include "gui/support/report_cells.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <array>
#include <sstream>

#include "calendar/day.h"
#include "cli/output.h"
#include "gamelog/error_log.h"
#include "loggen/loggen.h"
#include "support/cli_run.h"

namespace gui_test {

WindowCloser::~WindowCloser() {
  if (window) window->close();
  // A window that deletes itself on close only posts the deletion, and processEvents would not
  // deliver it, so it is sent here before the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GeneratedLogsTest::SetUpTestSuite() {
  loggen::Options options;
  options.games = 60;
  options.seed = 5;
  options.three_player_share = 0.3;
  logs_ = std::make_unique<test_support::GeneratedLogs>(options);
}

void GeneratedLogsTest::TearDownTestSuite() {
  logs_.reset();
}

std::string GeneratedLogsTest::logs() {
  return logs_->text();
}

report::Report GeneratedLogsTest::run(statistics::Method method, const gamelog::Filters& filters) {
  gamelog::ErrorLog no_log;
  // value() throws when the run gave no report, which fails the test here instead of comparing an
  // empty one.
  return statistics::run({method, logs(), filters}, {no_log, {}}).report.value();
}

std::string GeneratedLogsTest::cli_text(const char* method_name,
                                        std::vector<std::string> arguments) {
  for (const char* argument : {"--method", method_name, "--format", "text", "--error-log"}) {
    arguments.emplace_back(argument);
  }
  // The path must come directly after the loop's last argument, "--error-log", whose value it is.
  arguments.push_back((logs_->folder().path() / "cli.log").string());
  arguments.push_back(logs());
  return cli_test::printed(arguments);
}

void GeneratedLogsTest::expect_cells_are_the_command_lines(
    statistics::Method method, const char* method_name,
    const std::function<QWidget*(const report::Report&)>& open) {
  for (const FilterCase& c : filter_cases()) {
    SCOPED_TRACE(c.name);
    const report::Report model = run(method, c.filters);
    const WindowCloser closer{open(model)};
    ASSERT_FALSE(closer.window.isNull());
    const report::Report shown = shown_report(*closer.window, model);
    expect_same_tables(shown, model);
    EXPECT_EQ(cli_rendering(shown), cli_text(method_name, c.arguments));
  }
}

gamelog::Filters no_game_kept() {
  gamelog::Filters future;  // no game is dated inside it
  future.period.first = calendar::Day{2099, 1, 1};
  return future;
}

// Each case states one filter twice, as Filters and as arguments, and the two must stay in step:
// PlayerFilter::three goes with "--players 2", east_south with "--length 1".
std::vector<FilterCase> filter_cases() {
  gamelog::Filters three_players;
  three_players.players = gamelog::PlayerFilter::three;
  gamelog::Filters recent_east_south;
  recent_east_south.recent = 7;
  recent_east_south.length = gamelog::LengthFilter::east_south;
  return {
      {"four players", {}, {}},
      {"three players", three_players, {"--players", "2"}},
      {"recent east-south games", recent_east_south, {"--recent", "7", "--length", "1"}},
      {"no game kept", no_game_kept(), {"--since", "2099-01-01"}},
  };
}

report::Report shown_report(const QWidget& window, const report::Report& model) {
  std::array<std::vector<const QTreeWidget*>, 4> columns;
  for (int number = 1; number <= 4; ++number) {
    const auto* frame = window.findChild<QWidget*>(QStringLiteral("column%1").arg(number));
    if (frame == nullptr) continue;
    // Views come in child order, so a column's tables must be added to its frame in the model's
    // order.
    const auto views = frame->findChildren<const QTreeWidget*>(Qt::FindDirectChildrenOnly);
    columns[number - 1].assign(views.begin(), views.end());
  }
  std::array<std::size_t, 4> used{};
  // Method and figures are copied from the model, so only the tables bear witness to what the
  // window shows.
  report::Report shown{model.method, {}, model.figures};
  for (const report::Table& table : model.tables) {
    const auto column = static_cast<std::size_t>(table.column - 1);
    // Each model table takes the next unused view of its column: tables in columns 1, 2, 1 take
    // the first view of column 1, the first of 2, then the second of 1. When a column runs out,
    // the result stays short and expect_same_tables fails on the table count.
    if (used[column] >= columns[column].size()) break;
    const QTreeWidget& view = *columns[column][used[column]++];
    report::Table& copy = shown.tables.emplace_back();
    copy.column = table.column;
    copy.widths = table.widths;  // not a text: the window may widen a column
    for (int c = 0; c < view.columnCount(); ++c) {
      copy.headings.push_back(view.headerItem()->text(c).toStdString());
    }
    for (int r = 0; r < view.topLevelItemCount(); ++r) {
      const QTreeWidgetItem& item = *view.topLevelItem(r);
      report::Row& row = copy.rows.emplace_back();
      row.label = item.text(0).toStdString();
      for (int c = 1; c < view.columnCount(); ++c) row.values.push_back(item.text(c).toStdString());
      // An item given no background returns a default brush, whose style is NoBrush.
      row.banded = item.background(0).style() != Qt::NoBrush;
    }
  }
  return shown;
}

void expect_same_tables(const report::Report& shown, const report::Report& model) {
  ASSERT_EQ(shown.tables.size(), model.tables.size());
  for (std::size_t t = 0; t < model.tables.size(); ++t) {
    const report::Table& expected = model.tables[t];
    const report::Table& actual = shown.tables[t];
    SCOPED_TRACE(expected.headings.front());
    EXPECT_EQ(actual.headings, expected.headings);
    // Asserted, not expected, because the loop below indexes both row lists by the model's count.
    ASSERT_EQ(actual.rows.size(), expected.rows.size());
    for (std::size_t r = 0; r < expected.rows.size(); ++r) {
      SCOPED_TRACE(expected.rows[r].label);
      EXPECT_EQ(actual.rows[r].label, expected.rows[r].label);
      EXPECT_EQ(actual.rows[r].values, expected.rows[r].values);
      EXPECT_EQ(actual.rows[r].banded, expected.rows[r].banded);
    }
  }
}

std::string cli_rendering(const report::Report& report) {
  std::ostringstream text;
  cli::write_text(text, report);
  return text.str();
}

void expect_fits_the_screen_and_scrolls_beyond_it(QWidget& window) {
  const auto* scroll = window.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  const QSize page = scroll->widget()->sizeHint();
  const QSize screen = window.screen()->availableSize();
  ASSERT_GT(page.width(), screen.width()) << "the test's screen should be smaller than the page";
  EXPECT_LE(window.width(), screen.width());
  EXPECT_LE(window.height(), screen.height());
  // The bar's range is the page width less the viewport's, and the viewport is no wider than the
  // window: a page of 1500 in a window of 800 must scroll by at least 700.
  EXPECT_GE(scroll->horizontalScrollBar()->maximum(), page.width() - window.width());

  window.resize(page);
  // The resize reaches the layout and the scroll bars through events, so they are processed before
  // the ranges are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
}

}  // namespace gui_test
