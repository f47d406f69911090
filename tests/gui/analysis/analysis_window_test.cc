// The play analysis's window over generated logs: its cells are the cells
// that haineria-cli prints for the same logs and filters, and its chart draws
// the by-turn figures beside the top-room curve.
#include "gui/analysis/analysis_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/analysis/by_turn_chart.h"
#include "gui/support/chart_axes.h"
#include "gui/support/report_cells.h"
#include "statistics/statistics.h"

namespace analysis_qt {
namespace {

constexpr const char* BY_TURN_TABLE = "巡目別";
constexpr int LAST_TURN = 18;

// The top room's mean shanten after the discard of turns 0 to 18, as the
// analysis's definition publishes them; written out here so that a slip in
// the program's own copy shows.
constexpr std::array<double, LAST_TURN + 1> TOP_ROOM_SHANTEN = {
    3.58, 3.17, 2.79, 2.45, 2.16, 1.90, 1.68, 1.50, 1.35, 1.23,
    1.14, 1.08, 1.03, 1.00, 0.98, 0.98, 0.98, 0.99, 0.94,
};

using gui_test::WindowCloser;

class AnalysisWindowTest : public gui_test::GeneratedLogsTest {
 protected:
  static report::Report run(const gamelog::Filters& filters) {
    return GeneratedLogsTest::run(statistics::Method::analysis, filters);
  }

  static QWidget* open(const report::Report& report) {
    QWidget* window = open_analysis_window(report, QStringLiteral("詳細分析 — 四麻 — logs"));
    QCoreApplication::processEvents();
    return window;
  }
};

// Every cell of the window is the model's, and printed as haineria-cli prints
// a report, the window's cells give exactly what haineria-cli printed for the
// same logs and filters: whoever reads the window and whoever reads the
// command line's output see the same figures.
TEST_F(AnalysisWindowTest, CellsAreTheCommandLinesCells) {
  expect_cells_are_the_command_lines(statistics::Method::analysis, "analysis", open);
}

struct Line {
  std::string name;
  bool in_legend = false;
  QList<QPointF> points;
};

std::vector<Line> lines_of(const QChartView& view) {
  std::vector<Line> lines;
  QChart& chart = *view.chart();
  for (QAbstractSeries* series : chart.series()) {
    const auto* line = qobject_cast<QLineSeries*>(series);
    if (line == nullptr) continue;
    bool in_legend = false;
    for (const QLegendMarker* marker : chart.legend()->markers(series)) {
      in_legend = in_legend || marker->isVisible();
    }
    lines.push_back({line->name().toStdString(), in_legend, line->points()});
  }
  return lines;
}

// The player's mean shanten of each turn, from the model's figures, and the
// points that the chart should draw of it.
QList<QPointF> expected_player_points(const report::Report& report) {
  QList<QPointF> points;
  int turn = 0;
  for (const report::Figure& figure : report.figures) {
    if (figure.table != BY_TURN_TABLE) continue;
    if (figure.of != 0) {
      points.append(
          QPointF(turn, static_cast<double>(figure.sum) / static_cast<double>(figure.of)));
    }
    ++turn;
  }
  return points;
}

QList<QPointF> top_room_points() {
  QList<QPointF> points;
  for (int turn = 0; turn <= LAST_TURN; ++turn)
    points.append(QPointF(turn, TOP_ROOM_SHANTEN[turn]));
  return points;
}

const QChartView& chart_of(const QWidget& window) {
  const auto* view = window.findChild<QChartView*>(QStringLiteral("by_turn_chart"));
  if (view == nullptr) throw std::logic_error("no by-turn chart");
  return *view;
}

// The chart has the player's line and the top-room line, both in the legend:
// the player's at each turn that some round reached, with the model's mean,
// the top room's at every turn with the published values. A turn that no
// round reached is left out, never drawn as 0, and a gap within the turns
// splits the player's line instead of joining across it.
TEST_F(AnalysisWindowTest, ChartDrawsTheByTurnFiguresBesideTheTopRoom) {
  const report::Report generated = run({});
  // The same report with turn 5 and the last two turns reached by no round.
  report::Report gapped = generated;
  for (report::Figure& figure : gapped.figures) {
    if (figure.table == BY_TURN_TABLE &&
        (figure.label == "5巡目" || figure.label == "17巡目" || figure.label == "18巡目")) {
      figure.sum = 0;
      figure.of = 0;
      figure.value = "---";
    }
  }
  gapped.tables.clear();  // the chart reads the figures alone
  const report::Report empty = run(gui_test::no_game_kept());

  struct Case {
    const char* name;
    const report::Report& report;
    std::vector<QList<QPointF>> player_runs;  // the pieces of the player's line
  };
  const QList<QPointF> all = expected_player_points(generated);
  ASSERT_EQ(all.size(), LAST_TURN + 1) << "every turn should be reached in the generated games";
  const Case cases[] = {
      {"generated games", generated, {all}},
      {"gaps at turn 5 and after turn 16", gapped, {all.mid(0, 5), all.mid(6, 11)}},
      {"no game kept", empty, {QList<QPointF>()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowCloser closer{open(c.report)};
    const std::vector<Line> lines = lines_of(chart_of(*closer.window));
    ASSERT_EQ(lines.size(), c.player_runs.size() + 1);
    for (std::size_t i = 0; i < c.player_runs.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "piece " << i);
      EXPECT_EQ(lines[i].name, PLAYER_LINE);
      EXPECT_EQ(lines[i].in_legend, i == 0);  // the line is named once
      EXPECT_EQ(lines[i].points, c.player_runs[i]);
    }
    EXPECT_EQ(lines.back().name, REFERENCE_LINE);
    EXPECT_TRUE(lines.back().in_legend);
    EXPECT_EQ(lines.back().points, top_room_points());
  }
}

// The axes say what they measure in Japanese, tick at round numbers, show their labels whole,
// and take in every turn and every value drawn.
TEST_F(AnalysisWindowTest, AxesAreTitledAndHoldEveryPoint) {
  const report::Report report = run({});
  const WindowCloser closer{open(report)};
  QChart& chart = *chart_of(*closer.window).chart();
  const QList<QAbstractAxis*> bottom = chart.axes(Qt::Horizontal);
  const QList<QAbstractAxis*> left = chart.axes(Qt::Vertical);
  ASSERT_EQ(bottom.size(), 1);
  ASSERT_EQ(left.size(), 1);
  EXPECT_EQ(bottom.front()->titleText().toStdString(), "巡目");
  EXPECT_EQ(left.front()->titleText().toStdString(), "平均向聴数");
  const auto* turns = qobject_cast<QValueAxis*>(bottom.front());
  const auto* shanten = qobject_cast<QValueAxis*>(left.front());
  ASSERT_NE(turns, nullptr);
  ASSERT_NE(shanten, nullptr);
  EXPECT_TRUE(gui_test::ticks_at_round_numbers(*turns));
  EXPECT_TRUE(gui_test::ticks_at_round_numbers(*shanten));
  EXPECT_EQ(gui_test::cut_texts(chart_of(*closer.window)), std::vector<std::string>{});
  for (const Line& line : lines_of(chart_of(*closer.window))) {
    for (const QPointF& point : line.points) {
      EXPECT_GE(point.x(), turns->min());
      EXPECT_LE(point.x(), turns->max());
      EXPECT_GE(point.y(), shanten->min());
      EXPECT_LE(point.y(), shanten->max());
    }
  }
}

// Tab reaches the chart, the one part of the window that takes the focus
// (its tables ignore the keyboard, as in every report window), and a screen
// reader names the chart and reads out each turn's value and the top room's.
TEST_F(AnalysisWindowTest, ChartIsReachedByKeyboardAndReadOut) {
  const report::Report report = run({});
  const WindowCloser closer{open(report)};
  QWidget& window = *closer.window;
  const QChartView& chart = chart_of(window);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &chart);
  for (const QTreeWidget* table : window.findChildren<QTreeWidget*>()) {
    EXPECT_EQ(table->focusPolicy(), Qt::NoFocus);
  }

  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(const_cast<QChartView*>(&chart));
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "巡目別 平均向聴数");
  const std::string description = accessible->text(QAccessible::Description).toStdString();
  int turn = 0;
  for (const report::Figure& figure : report.figures) {
    if (figure.table != BY_TURN_TABLE) continue;
    SCOPED_TRACE(figure.label);
    std::ostringstream reference;
    reference.precision(2);
    reference << std::fixed << TOP_ROOM_SHANTEN[turn++];
    const std::string spoken = figure.label + " " + figure.value + " (" + reference.str() + ")";
    EXPECT_NE(description.find(spoken), std::string::npos) << description;
  }
}

// The chart stands below every table, as wide as they are together, with
// the reference line's source under it.
TEST_F(AnalysisWindowTest, ChartStandsWholeBelowTheTables) {
  const report::Report report = run({});
  const WindowCloser closer{open(report)};
  const auto* page = closer.window->findChild<QWidget*>(QStringLiteral("analysis_page"));
  ASSERT_NE(page, nullptr);
  const QChartView& chart = chart_of(*closer.window);
  QRect tables;
  for (const QTreeWidget* table : page->findChildren<QTreeWidget*>()) {
    tables |= QRect(table->mapTo(page, QPoint(0, 0)), table->size());
  }
  const QRect chart_area(chart.mapTo(page, QPoint(0, 0)), chart.size());
  EXPECT_GT(chart_area.top(), tables.bottom());
  EXPECT_EQ(chart_area.left(), tables.left());
  EXPECT_GE(chart_area.right(), tables.right());
  EXPECT_GE(chart.height(), chart.minimumHeight());
  EXPECT_TRUE(page->rect().contains(chart_area));
  const auto* source = page->findChild<QLabel*>(QStringLiteral("reference_source"));
  ASSERT_NE(source, nullptr);
  EXPECT_GT(source->mapTo(page, QPoint(0, 0)).y(), chart_area.bottom());
  EXPECT_NE(source->text().toStdString().find("159,798"), std::string::npos);
}

// The four columns of tables are wider than many screens.
TEST_F(AnalysisWindowTest, WindowFitsTheScreenAndScrollsBeyondIt) {
  const report::Report report = run({});
  const WindowCloser closer{open(report)};
  gui_test::expect_fits_the_screen_and_scrolls_beyond_it(*closer.window);
}

}  // namespace
}  // namespace analysis_qt
