// The situations report's window over generated logs: its cells are the cells
// that haineria-cli prints for the same logs and filters, and its three charts
// draw the report's chart data, leaving a gap where a group has nothing.
#include "gui/situations/situations_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPercentBarSeries>
#include <QScatterSeries>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/situations/situation_charts.h"
#include "gui/support/chart_axes.h"
#include "gui/support/report_cells.h"
#include "situations/charts.h"
#include "statistics/statistics.h"

namespace situations_qt {
namespace {

using gui_test::WindowCloser;

constexpr const char* CHART_NAMES[] = {"last_round_chart", "facing_riichi_chart",
                                       "placement_chart"};

class SituationsWindowTest : public gui_test::GeneratedLogsTest {
 protected:
  static report::Report run(const gamelog::Filters& filters) {
    return GeneratedLogsTest::run(statistics::Method::situations, filters);
  }

  static QWidget* open(const report::Report& report) {
    QWidget* window = open_situations_window(report, QStringLiteral("局面分析 — 四麻 — logs"));
    QCoreApplication::processEvents();
    return window;
  }
};

const QChartView& chart_named(const QWidget& window, const char* name) {
  const auto* view = window.findChild<QChartView*>(QString::fromLatin1(name));
  if (view == nullptr) throw std::logic_error(std::string("no chart ") + name);
  return *view;
}

std::vector<std::string> category_names(const QChart& chart) {
  const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
  auto* categories = axes.size() == 1 ? qobject_cast<QBarCategoryAxis*>(axes.front()) : nullptr;
  std::vector<std::string> names;
  if (categories == nullptr) return names;
  for (const QString& name : categories->categories()) names.push_back(name.toStdString());
  return names;
}

template <typename Series>
std::vector<const Series*> series_named(const QChart& chart, const char* name) {
  std::vector<const Series*> found;
  for (const QAbstractSeries* series : chart.series()) {
    const auto* typed = qobject_cast<const Series*>(series);
    if (typed != nullptr && typed->name() == QString::fromUtf8(name)) found.push_back(typed);
  }
  return found;
}

bool in_legend(const QChart& chart, const QAbstractSeries& series) {
  bool shown = false;
  for (const QLegendMarker* marker :
       chart.legend()->markers(const_cast<QAbstractSeries*>(&series))) {
    shown = shown || marker->isVisible();
  }
  return shown;
}

// The chart's value axis ticks at round numbers, every text of the chart is
// drawn whole, and every point of every series lies within the value axis.
void expect_axes_hold_points_whole(const QChartView& view) {
  const QChart& chart = *view.chart();
  const auto* up = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).value(0));
  ASSERT_NE(up, nullptr);
  EXPECT_TRUE(gui_test::ticks_at_round_numbers(*up));
  EXPECT_EQ(gui_test::cut_texts(view), std::vector<std::string>{});
  for (const QAbstractSeries* series : chart.series()) {
    const auto* xy = qobject_cast<const QXYSeries*>(series);
    if (xy == nullptr) continue;
    for (const QPointF& point : xy->points()) {
      EXPECT_GE(point.y(), up->min());
      EXPECT_LE(point.y(), up->max());
    }
  }
}

// The report with some groups that nothing was counted in: the games that
// entered the last round 2nd, 現物選択率 聴牌, 被立直放銃率 2向聴以上, the band
// of 0-5時 and Saturdays.
report::Report with_gaps(report::Report report) {
  for (report::Figure& figure : report.figures) {
    const bool emptied = figure.label.rfind("2位入り", 0) == 0 ||
                         figure.label == "現物選択率 聴牌" ||
                         figure.label == "被立直放銃率 2向聴以上" ||
                         figure.label == "0-5時 平均着順" || figure.label == "土曜 平均着順";
    if (!emptied) continue;
    figure.count = 0;
    figure.sum = 0;
    figure.of = 0;
    figure.value = figure.kind == report::FigureKind::count ? "0" : "---";
    figure.low.clear();
    figure.high.clear();
  }
  report.tables.clear();  // the charts read the figures alone
  return report;
}

// Every cell of the window is the model's, and printed as haineria-cli prints
// a report, the window's cells give exactly what haineria-cli printed for the
// same logs and filters.
TEST_F(SituationsWindowTest, CellsAreTheCommandLinesCells) {
  expect_cells_are_the_command_lines(statistics::Method::situations, "situations", open);
}

struct ChartCase {
  const char* name;
  report::Report report;
  std::vector<int> empty_positions;  // entering positions without games, from 1
  // The x of each piece of the placement chart's lines.
  std::vector<std::vector<int>> hour_pieces;
  std::vector<std::vector<int>> weekday_pieces;
};

std::vector<ChartCase> chart_cases(const report::Report& four, const report::Report& three,
                                   const report::Report& none) {
  // The generated games are dated over a few days, Friday to Sunday.
  const std::vector<std::vector<int>> every_band = {{0, 1, 2, 3}};
  const std::vector<std::vector<int>> friday_to_sunday = {{8, 9, 10}};
  return {
      {"four-player games", four, {}, every_band, friday_to_sunday},
      {"three-player games", three, {4}, every_band, friday_to_sunday},
      {"groups without games", with_gaps(four), {2}, {{1, 2, 3}}, {{8}, {10}}},
      {"no game kept", none, {1, 2, 3, 4}, {{}}, {{}}},
  };
}

// The last round's chart has one bar per entering position, split into the
// games of each final placement: a position without games has nothing to
// split and stays empty, never a bar of 0.
void expect_last_round_bars(const QChart& chart, const situations::Charts& data,
                            const std::vector<int>& empty_positions) {
  EXPECT_EQ(category_names(chart),
            (std::vector<std::string>{"1位入り", "2位入り", "3位入り", "4位入り"}));
  ASSERT_EQ(chart.series().size(), 1);
  const auto* bars = qobject_cast<const QPercentBarSeries*>(chart.series().front());
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 4);
  for (int place = 0; place < 4; ++place) {
    const QBarSet& set = *bars->barSets()[place];
    EXPECT_EQ(set.label().toStdString(), std::to_string(place + 1) + "着");
    ASSERT_EQ(set.count(), 4);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(testing::Message() << "position " << k + 1 << ", placement " << place + 1);
      EXPECT_EQ(set.at(k), static_cast<double>(data.final_by_entering[k][place]));
    }
  }
  for (int k = 1; k <= 4; ++k) {
    double games = 0.0;
    for (const QBarSet* set : bars->barSets()) games += set->at(k - 1);
    const bool empty = std::count(empty_positions.begin(), empty_positions.end(), k) > 0;
    EXPECT_EQ(games == 0.0, empty) << "position " << k;
  }
}

// Each share with a denominator is a dot at its group, with an upright bar
// from its interval's low end to its high end; one without has neither.
void expect_facing_shares(const QChart& chart, const situations::Charts& data) {
  EXPECT_EQ(category_names(chart),
            (std::vector<std::string>{"全体", "聴牌", "1向聴", "2向聴以上"}));
  struct Kind {
    const char* name;
    double offset;
    const std::array<situations::ChartShare, situations::FACING_GROUPS>& shares;
  };
  const Kind kinds[] = {{SAFE_CHOICE_SERIES, SAFE_CHOICE_OFFSET, data.safe_choice},
                        {DEAL_IN_SERIES, DEAL_IN_OFFSET, data.deal_in}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    QList<QPointF> dots;
    std::vector<std::array<double, 3>> intervals;  // x, low, high
    for (std::size_t g = 0; g < kind.shares.size(); ++g) {
      const situations::ChartShare& share = kind.shares[g];
      if (!share.value) continue;
      const double x = static_cast<double>(g) + kind.offset;
      dots.append(QPointF(x, *share.value));
      intervals.push_back({x, *share.low, *share.high});
    }
    const auto scatter = series_named<QScatterSeries>(chart, kind.name);
    ASSERT_EQ(scatter.size(), 1U);
    EXPECT_EQ(scatter.front()->points(), dots);
    EXPECT_TRUE(in_legend(chart, *scatter.front()));

    const auto bars = series_named<QLineSeries>(chart, kind.name);
    ASSERT_EQ(bars.size(), intervals.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
      const QList<QPointF> points = bars[i]->points();
      ASSERT_FALSE(points.isEmpty());
      const auto [low, high] = std::minmax_element(
          points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
      EXPECT_DOUBLE_EQ(low->y(), intervals[i][1]);
      EXPECT_DOUBLE_EQ(high->y(), intervals[i][2]);
      EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                              [&](QPointF p) { return p == QPointF(intervals[i][0], low->y()); }));
      EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                              [&](QPointF p) { return p == QPointF(intervals[i][0], high->y()); }));
      EXPECT_FALSE(in_legend(chart, *bars[i]));
    }
  }
}

// A line's pieces: their points at the expected x, with the means of the
// data, and the line named once in the legend.
template <std::size_t N>
void expect_mean_pieces(const QChart& chart, const char* name,
                        const std::array<situations::ChartMean, N>& means, int first_x,
                        const std::vector<std::vector<int>>& pieces) {
  SCOPED_TRACE(name);
  const auto lines = series_named<QLineSeries>(chart, name);
  ASSERT_EQ(lines.size(), pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    QList<QPointF> expected;
    for (const int x : pieces[i]) {
      const situations::ChartMean& mean = means[static_cast<std::size_t>(x - first_x)];
      ASSERT_TRUE(mean.mean.has_value()) << mean.label;
      expected.append(QPointF(x, *mean.mean));
    }
    EXPECT_EQ(lines[i]->points(), expected) << "piece " << i;
    EXPECT_EQ(in_legend(chart, *lines[i]), i == 0);
  }
}

TEST_F(SituationsWindowTest, ChartsDrawTheChartDataWithGapsForEmptyGroups) {
  gamelog::Filters three_players;
  three_players.players = gamelog::PlayerFilter::three;
  for (const ChartCase& c :
       chart_cases(run({}), run(three_players), run(gui_test::no_game_kept()))) {
    SCOPED_TRACE(c.name);
    const situations::Charts data = situations::chart_data(c.report);
    const WindowCloser closer{open(c.report)};
    const QChart& last_round = *chart_named(*closer.window, "last_round_chart").chart();
    const QChart& facing = *chart_named(*closer.window, "facing_riichi_chart").chart();
    const QChart& placement = *chart_named(*closer.window, "placement_chart").chart();
    for (const char* name : CHART_NAMES) {
      SCOPED_TRACE(name);
      expect_axes_hold_points_whole(chart_named(*closer.window, name));
    }

    expect_last_round_bars(last_round, data, c.empty_positions);
    expect_facing_shares(facing, data);
    EXPECT_EQ(category_names(placement),
              (std::vector<std::string>{"0-5時", "6-11時", "12-17時", "18-23時", "月曜", "火曜",
                                        "水曜", "木曜", "金曜", "土曜", "日曜"}));
    expect_mean_pieces(placement, BY_HOUR_SERIES, data.by_hour_band, 0, c.hour_pieces);
    expect_mean_pieces(placement, BY_WEEKDAY_SERIES, data.by_weekday, 4, c.weekday_pieces);
  }
}

const report::Figure& figure_labelled(const report::Report& report, const std::string& label) {
  for (const report::Figure& figure : report.figures) {
    if (figure.label == label) return figure;
  }
  throw std::logic_error("no figure " + label);
}

// What a screen reader should read of each chart, as the tables show it.
std::vector<std::string> spoken_parts(const report::Report& report, const char* chart) {
  std::vector<std::string> parts;
  const std::string name = chart;
  if (name == "last_round_chart") {
    for (int k = 1; k <= 4; ++k) {
      const std::string position = std::to_string(k) + "位入り";
      const report::Figure& games = figure_labelled(report, position);
      std::string spoken = position + " " + games.value + "試合: ";
      if (games.count == 0) {
        parts.push_back(spoken + "---");
        continue;
      }
      for (int place = 1; place <= 4; ++place) {
        const std::string placement = std::to_string(place) + "着";
        const report::Figure& share = figure_labelled(report, position + "→" + placement);
        parts.push_back(placement + " " + std::to_string(share.count) + " (" + share.value + ")");
      }
    }
  } else if (name == "facing_riichi_chart") {
    for (const char* kind : {"現物選択率", "被立直放銃率"}) {
      for (const char* group : {"全体", "聴牌", "1向聴", "2向聴以上"}) {
        const report::Figure& share = figure_labelled(report, std::string(kind) + " " + group);
        parts.push_back(share.label + " " + share.value +
                        (share.of != 0 ? " (" + share.low + "-" + share.high + ")" : ""));
      }
    }
  } else {
    for (const char* group : {"0-5時", "6-11時", "12-17時", "18-23時", "月曜", "火曜", "水曜",
                              "木曜", "金曜", "土曜", "日曜"}) {
      const report::Figure& mean = figure_labelled(report, std::string(group) + " 平均着順");
      parts.push_back(std::string(group) + " " + mean.value + " (" + std::to_string(mean.of) +
                      "試合)");
    }
  }
  return parts;
}

// Tab goes from chart to chart, the only parts besides the page of the window that take the focus
// (its tables ignore the keyboard, as in every report window), and a screen
// reader names each chart and reads out its values as the tables give them,
// "---" included.
TEST_F(SituationsWindowTest, ChartsAreReachedByKeyboardAndReadOut) {
  const report::Report report = with_gaps(run({}));
  const WindowCloser closer{open(report)};
  QWidget& window = *closer.window;
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // From the page, which scrolls with the arrow keys, Tab goes to each chart in turn.
  auto* scroll = window.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  scroll->setFocus(Qt::OtherFocusReason);
  for (const char* name : CHART_NAMES) {
    SCOPED_TRACE(name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QChartView& chart = chart_named(window, name);
    EXPECT_EQ(QApplication::focusWidget(), &chart);

    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QChartView*>(&chart));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), chart.chart()->title());
    const std::string description = accessible->text(QAccessible::Description).toStdString();
    for (const std::string& part : spoken_parts(report, name)) {
      EXPECT_NE(description.find(part), std::string::npos) << part << "\n" << description;
    }
  }
  for (const QTreeWidget* table : window.findChildren<QTreeWidget*>()) {
    EXPECT_EQ(table->focusPolicy(), Qt::NoFocus);
  }
}

// Each chart stands at the foot of the column whose tables it draws, below
// every table of the page, the three side by side at the same height.
TEST_F(SituationsWindowTest, ChartsStandBelowTheirColumns) {
  const WindowCloser closer{open(run({}))};
  const auto* page = closer.window->findChild<QWidget*>(QStringLiteral("situations_page"));
  ASSERT_NE(page, nullptr);
  int tables_bottom = 0;
  for (const QTreeWidget* table : page->findChildren<QTreeWidget*>()) {
    tables_bottom = std::max(tables_bottom, table->mapTo(page, QPoint(0, table->height())).y());
  }
  int column = 1;
  for (const char* name : CHART_NAMES) {
    SCOPED_TRACE(name);
    const QChartView& chart = chart_named(*closer.window, name);
    const auto* frame = page->findChild<QWidget*>(QStringLiteral("column%1").arg(column++));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(chart.parentWidget(), frame);
    const QRect area(chart.mapTo(page, QPoint(0, 0)), chart.size());
    EXPECT_GT(area.top(), tables_bottom);
    EXPECT_EQ(area.top(),
              chart_named(*closer.window, CHART_NAMES[0]).mapTo(page, QPoint(0, 0)).y());
    EXPECT_EQ(chart.height(), CHART_HEIGHT);
    EXPECT_GE(chart.width(), LEAST_CHART_WIDTH);
  }
}

// Three columns of tables with their charts are wider than many screens.
TEST_F(SituationsWindowTest, WindowFitsTheScreenAndScrollsBeyondIt) {
  const WindowCloser closer{open(run({}))};
  gui_test::expect_fits_the_screen_and_scrolls_beyond_it(*closer.window);
}

}  // namespace
}  // namespace situations_qt
