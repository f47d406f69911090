// The history window over generated logs: it opens with its charts, fills
// its tables once the bootstrap is done, sorts its game list, and saves the
// very CSV that haineria-cli prints.
#include "gui/history/history_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelog/error_log.h"
#include "gui/history/trend_chart.h"
#include "gui/support/chart_axes.h"
#include "history/history.h"
#include "history/texts.h"
#include "loggen/loggen.h"
#include "statistics/statistics.h"
#include "support/cli_run.h"
#include "support/generated_logs.h"
#include "support/test_support.h"

namespace history_qt {
namespace {

class HistoryWindowTest : public testing::Test {
 protected:
  // The window's charts; the chart class declares no meta-object of its own.
  static std::vector<const TrendChart*> charts_of(const QWidget& window) {
    std::vector<const TrendChart*> charts;
    for (const QChartView* view : window.findChildren<QChartView*>()) {
      if (const auto* chart = dynamic_cast<const TrendChart*>(view)) charts.push_back(chart);
    }
    return charts;
  }

  static void SetUpTestSuite() {
    loggen::Options options;
    options.games = 150;
    options.seed = 21;
    options.three_player_share = 0.2;
    logs_ = std::make_unique<test_support::GeneratedLogs>(options);
  }
  static void TearDownTestSuite() { logs_.reset(); }
  void TearDown() override {
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static std::string logs() { return logs_->text(); }

  static history::GameList games(gamelog::PlayerFilter players) {
    gamelog::ErrorLog no_log;
    gamelog::Filters filters;
    filters.players = players;
    return statistics::run({statistics::Method::history, logs(), filters}, {no_log, {}})
        .games.value();
  }

  // What haineria-cli prints for the same folder.
  static std::string cli(std::vector<std::string> arguments) {
    arguments.push_back("--error-log");
    arguments.push_back((logs_->folder().path() / "cli.log").string());
    arguments.push_back(logs());
    return cli_test::printed(arguments);
  }

  HistoryWindow& open(history::GameList list) {
    HistoryWindowServices services{
        .choose_csv_file = [this](QWidget*, const QString&) { return chosen_file_; },
        .report_problem = [this](QWidget*,
                                 const QString& message) { problems_.push_back(message); },
    };
    window_ = std::make_unique<HistoryWindow>(std::move(list), std::move(services));
    window_->show();
    QCoreApplication::processEvents();
    return *window_;
  }

  void wait_for_figures() const {
    while (!window_->figures_ready()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
  }

  std::string saved_csv() {
    const std::filesystem::path file = logs_->folder().path() / "saved.csv";
    chosen_file_ = QString::fromStdString(file.string());
    window_->save_clicked();
    QFile saved(chosen_file_);
    EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
    return saved.readAll().toStdString();
  }

  static inline std::unique_ptr<test_support::GeneratedLogs> logs_;
  std::unique_ptr<HistoryWindow> window_;
  QString chosen_file_;
  std::vector<QString> problems_;
};

// The charts are up at once, each with something drawn, and the reference
// lines' source stands under them in a four-player run.
TEST_F(HistoryWindowTest, OpensWithItsCharts) {
  HistoryWindow& window = open(games(gamelog::PlayerFilter::four));
  const std::vector<const TrendChart*> charts = charts_of(window);
  ASSERT_EQ(charts.size(), 5u);
  for (const TrendChart* chart : charts) {
    EXPECT_GT(chart->drawn_points(), 0u) << chart->chart()->title().toStdString();
  }
  EXPECT_NE(window.findChild<QLabel*>(QStringLiteral("reference_source")), nullptr);
  EXPECT_EQ(window.window_size(), 100);
}

// Every chart's values tick at round numbers, and no label or title is cut short: the game
// axis's numbers with their dates below them where the window is tall enough for both lines,
// the numbers alone where it is not.
TEST_F(HistoryWindowTest, ChartsTickAtRoundNumbersAndShowTheirLabelsWhole) {
  struct Case {
    const char* name;
    gamelog::PlayerFilter players;
    std::optional<QSize> size;  // the window's own size by default
    bool dates;
  };
  const Case cases[] = {
      {"four players", gamelog::PlayerFilter::four, std::nullopt, true},
      {"three players", gamelog::PlayerFilter::three, std::nullopt, true},
      {"a low window", gamelog::PlayerFilter::four, QSize(1280, 700), false},
      {"a narrower window", gamelog::PlayerFilter::four, QSize(1100, 900), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryWindow& window = open(games(c.players));
    if (c.size) {
      window.resize(*c.size);
      QCoreApplication::processEvents();
    }
    for (const TrendChart* chart : charts_of(window)) {
      SCOPED_TRACE(chart->chart()->title().toStdString());
      for (const QAbstractAxis* axis : chart->chart()->axes(Qt::Vertical)) {
        // The rank axis names its ranks instead.
        if (qobject_cast<const QCategoryAxis*>(axis) != nullptr) continue;
        if (const auto* values = qobject_cast<const QValueAxis*>(axis)) {
          EXPECT_TRUE(gui_test::ticks_at_round_numbers(*values))
              << values->min() << " to " << values->max() << " by " << values->tickInterval();
        }
      }
      EXPECT_EQ(gui_test::cut_texts(*chart), std::vector<std::string>{});
      // categoriesLabels() is not const.
      auto* games = qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).front());
      ASSERT_NE(games, nullptr);
      ASSERT_FALSE(games->categoriesLabels().isEmpty());
      for (const QString& label : games->categoriesLabels()) {
        EXPECT_EQ(label.contains(QStringLiteral("<br>2021-")), c.dates) << label.toStdString();
      }
    }
  }
}

// The top room's averages are those of four-player games: a three-player
// run shows no reference lines and no source.
TEST_F(HistoryWindowTest, NoReferenceLinesForThreePlayers) {
  HistoryWindow& window = open(games(gamelog::PlayerFilter::three));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("reference_source")), nullptr);
}

// The tables take the figures that the command-line report prints, and the
// comparison's marked rows stand out.
TEST_F(HistoryWindowTest, TablesShowTheFiguresOfTheReport) {
  const history::HistoryResult expected =
      history::build_history(games(gamelog::PlayerFilter::four), 50);
  HistoryWindow& window = open(games(gamelog::PlayerFilter::four));
  window.set_window_size(50);
  wait_for_figures();
  const auto* intervals = window.findChild<QTableWidget*>(QStringLiteral("interval_table"));
  const auto* comparison = window.findChild<QTableWidget*>(QStringLiteral("comparison_table"));
  ASSERT_NE(intervals, nullptr);
  ASSERT_NE(comparison, nullptr);
  for (int row = 0; row < static_cast<int>(history::FIGURE_COUNT); ++row) {
    const auto figure = static_cast<history::Figure>(row);
    const history::EstimateTexts whole =
        history::estimate_texts(figure, expected.intervals.rows[row]);
    EXPECT_EQ(intervals->item(row, 1)->text().toStdString(), whole.value);
    EXPECT_EQ(intervals->item(row, 2)->text().toStdString(), whole.low);
    EXPECT_EQ(intervals->item(row, 3)->text().toStdString(), whole.high);
    const history::EstimateTexts recent =
        history::estimate_texts(figure, expected.comparison.recent.rows[row]);
    EXPECT_EQ(comparison->item(row, 2)->text().toStdString(), recent.value);
    const bool differs = expected.comparison.differs[static_cast<std::size_t>(row)];
    EXPECT_EQ(comparison->item(row, 0)->text().toStdString(), differs ? "*" : "");
    EXPECT_EQ(comparison->item(row, 1)->font().bold(), differs);
  }
}

// The save button writes the bytes that haineria-cli prints as CSV, for the
// window size chosen.
TEST_F(HistoryWindowTest, SavesTheCsvThatTheCommandLinePrints) {
  open(games(gamelog::PlayerFilter::four));
  EXPECT_EQ(saved_csv(), cli({"--method", "history", "--format", "csv"}));
  window_->set_window_size(20);
  EXPECT_EQ(saved_csv(), cli({"--method", "history", "--format", "csv", "--window", "20"}));
  EXPECT_TRUE(problems_.empty());
}

// A file that cannot be written is told to the user, and nothing else happens.
TEST_F(HistoryWindowTest, AFailedSaveIsTold) {
  HistoryWindow& window = open(games(gamelog::PlayerFilter::four));
  EXPECT_FALSE(window.save_csv(
      QString::fromStdString((logs_->folder().path() / "no" / "such" / "x.csv").string())));
  EXPECT_EQ(problems_.size(), 1u);
}

// Sorting by a column orders by its value; the game number breaks ties.
TEST_F(HistoryWindowTest, GameListSortsByValue) {
  HistoryWindow& window = open(games(gamelog::PlayerFilter::four));
  auto* list = window.findChild<QTableView*>(QStringLiteral("game_list"));
  ASSERT_NE(list, nullptr);
  QAbstractItemModel& model = *list->model();
  ASSERT_GT(model.rowCount(), 50);
  const int placement = 6;  // the column "placement"
  ASSERT_EQ(model.headerData(placement, Qt::Horizontal).toString(), QStringLiteral("placement"));
  list->sortByColumn(placement, Qt::DescendingOrder);
  int previous_place = 5, previous_n = 0;
  for (int row = 0; row < model.rowCount(); ++row) {
    const int place = model.index(row, placement).data().toInt();
    const int n = model.index(row, 0).data().toInt();
    ASSERT_LE(place, previous_place);
    if (place == previous_place) {
      ASSERT_GT(n, previous_n);
    }
    previous_place = place;
    previous_n = n;
  }
}

// No games: the window still opens, with empty charts and tables of "".
TEST_F(HistoryWindowTest, NoGames) {
  HistoryWindow& window = open(history::GameList{});
  wait_for_figures();
  EXPECT_EQ(charts_of(window).size(), 5u);
  const auto* intervals = window.findChild<QTableWidget*>(QStringLiteral("interval_table"));
  EXPECT_EQ(intervals->item(0, 1)->text(), QString());
}

// Many games: every figure is computed, but each chart draws a few points
// per pixel column only.
TEST_F(HistoryWindowTest, DrawsLittleOfManyGames) {
  history::GameList list;
  for (int i = 0; i < 20000; ++i) {
    history::GameRecord g;
    g.n = i + 1;
    g.placement = 1 + i % 4;
    g.room_code = i % 3;
    g.rounds = 8;
    g.wins = i % 3;
    g.points = (i % 7) * 10.0 - 30.0;
    g.rate = 1800.0 + i % 100;
    g.rank_index = 12 + i % 3;
    list.games.push_back(g);
  }
  HistoryWindow& window = open(std::move(list));
  for (const TrendChart* chart : charts_of(window)) {
    const int columns = static_cast<int>(chart->chart()->plotArea().width());
    // At most two points a column for each of up to 5 lines, 4 for placements.
    EXPECT_LE(chart->drawn_points(), static_cast<std::size_t>(std::max(columns, 200) * 10 + 20));
  }
}

}  // namespace
}  // namespace history_qt
