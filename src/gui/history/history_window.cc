/*
 * Shows a list of games as trend charts, tables of confidence intervals and a sortable list, and
 * saves it as CSV. The games are fixed and shared, while the rolling figures depend on the chosen
 * window size and are worked out at once on the window's thread. The slower bootstrap runs on a
 * worker and comes back through a QFutureWatcher, with a generation number to tell the newest run
 * from older ones. A new window size passes through set_window_size, which renews the rolling
 * figures, then the charts and list, then starts the bootstrap. A zoom on one chart is passed on
 * to all of them.
 */
#include "gui/history/history_window.h"

#include <QCategoryAxis>
#include <QComboBox>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <span>

#include "gamelog/failure.h"
#include "gamelog/game_date.h"
#include "gui/charts/chart_parts.h"
#include "gui/history/figure_tables.h"
#include "gui/history/game_list_model.h"
#include "gui/history/trend_chart.h"
#include "gui/qt_text.h"
#include "history/csv.h"
#include "history/reference.h"
#include "history/texts.h"
#include "overall/rank.h"
#include "report/format.h"

namespace history_qt {

using history::GameRecord;
using history::RollingFigures;

namespace {

using gui::qt_text;

QString number_text(std::int64_t value) {
  return QString::fromStdString(report::integer_text(value));
}

// The rolling rates, each with the top room's average (history/reference.h).
struct RateLine {
  const char* name;
  const char* color;
  // A pointer to the member that holds the rate, so that one loop can read a different figure for
  // each line.
  std::optional<double> RollingFigures::*figure;
  double top_room_average;
};
// The order is shared with rate_lines_: build_charts adds one line per entry, and
// show_rolling_figures fills line i from entry i.
const std::array<RateLine, 5> RATE_LINES = {{
    {"和了率", "#1f77b4", &RollingFigures::win_rate, history::REFERENCE_RATES.win_rate},
    {"放銃率", "#d62728", &RollingFigures::deal_in_rate, history::REFERENCE_RATES.deal_in_rate},
    {"立直率", "#2ca02c", &RollingFigures::riichi_rate, history::REFERENCE_RATES.riichi_rate},
    {"副露率", "#ff7f0e", &RollingFigures::call_rate, history::REFERENCE_RATES.call_rate},
    {"流局率", "#9467bd", &RollingFigures::draw_rate, history::REFERENCE_RATES.draw_rate},
}};

constexpr const char* PLACEMENT_COLOR = "#9e9e9e";
constexpr const char* LINE_COLOR = "#1f77b4";
constexpr const char* RANK_COLOR = "#d62728";

constexpr QSize WINDOW_SIZE{1280, 900};

// The figures of each game as a line: nothing where a game has none.
template <typename Value>
std::vector<std::optional<double>> line_of(
    std::span<const Value> items,
    const std::function<std::optional<double>(const Value&)>& figure) {
  std::vector<std::optional<double>> values;
  // A missing figure keeps its place as an empty optional, so index i of the result belongs to
  // item i.
  values.reserve(items.size());
  for (const Value& item : items) values.push_back(figure(item));
  return values;
}

// The lowest and highest finite value, with a margin, for an axis.
std::pair<double, double> value_range(const std::vector<std::optional<double>>& values,
                                      double margin_share, std::optional<double> floor = {}) {
  // The reversed infinities let the first finite value set both ends; if there is none, low stays
  // above high.
  double low = INFINITY, high = -INFINITY;
  for (const std::optional<double>& value : values) {
    if (!value || !std::isfinite(*value)) continue;
    low = std::min(low, *value);
    high = std::max(high, *value);
  }
  if (low > high) return {0.0, 1.0};
  // With a share of 0.05, values from 1400 to 1600 get a margin of 10 and span 1390 to 1610. Equal
  // values still get 0.025 on either side, so the axis is not empty. A share of 0 returns the
  // exact ends.
  const double margin = std::max((high - low) * margin_share, 0.5 * margin_share);
  low -= margin;
  high += margin;
  if (floor) low = std::max(low, *floor);
  return {low, high};
}

QString window_title_part(std::int64_t window) {
  return QStringLiteral("直近%1試合").arg(number_text(window));
}

}  // namespace

// The figures that the bootstrap gives, worked out away from the window.
struct HistoryWindow::Figures {
  // The number of the run that these figures belong to; the window drops them if a newer run has
  // started since.
  int generation = 0;
  history::SideFigures whole;
  history::Comparison comparison;
  // Set when the work threw; the figures are then not to be shown.
  std::optional<std::string> problem;
};

// The window opens its file dialog and its warnings through these two functions alone, so a caller
// can put others in their place.
HistoryWindowServices desktop_history_services() {
  return {
      .choose_csv_file =
          [](QWidget* parent, const QString& suggested) {
            // A cancelled dialog gives an empty path, which save_clicked takes as nothing to save.
            return QFileDialog::getSaveFileName(parent, QString(), suggested,
                                                QStringLiteral("CSV (*.csv)"));
          },
      .report_problem =
          [](QWidget* parent, const QString& message) {
            QMessageBox::warning(parent, qt_text(history::HISTORY_TITLE), message);
          },
  };
}

HistoryWindow::HistoryWindow(history::GameList list, HistoryWindowServices services)
    : services_(std::move(services)),
      games_(std::make_shared<const std::vector<GameRecord>>(std::move(list.games))),
      form_(list.form) {
  setObjectName(QStringLiteral("history_window"));
  setWindowTitle(qt_text(history::HISTORY_TITLE));
  // The order matters from here on: build_charts already draws the total points from rolling_,
  // show_rolling_figures writes to charts and a list that build_layout makes, and work_out_figures
  // writes to its labels and tables.
  rolling_ = history::rolling_figures(*games_, window_, form_);
  build_layout();
  show_rolling_figures();
  work_out_figures();
  resize(WINDOW_SIZE);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::build_layout() {
  auto* column = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  QString summary =
      QStringLiteral("試合数 %1").arg(number_text(static_cast<std::int64_t>(games_->size())));
  const auto dated = [](const GameRecord& g) { return g.date.has_value(); };
  const auto first = std::find_if(games_->begin(), games_->end(), dated);
  const auto last = std::find_if(games_->rbegin(), games_->rend(), dated);
  // Both searches use the same condition, so if the first finds a dated game the one from the end
  // does too, and `last` can be read without a check. With no dated game the summary is the count
  // alone.
  if (first != games_->end()) {
    summary += QStringLiteral("    %1 〜 %2")
                   .arg(QString::fromStdString(calendar::day_text(first->date->day)),
                        QString::fromStdString(calendar::day_text(last->date->day)));
  }
  auto* summary_label = new QLabel(summary, this);
  summary_label->setObjectName(QStringLiteral("summary"));
  top->addWidget(summary_label);
  top->addStretch();
  top->addWidget(new QLabel(QStringLiteral("移動平均"), this));
  window_choice_ = new QComboBox(this);
  window_choice_->setObjectName(QStringLiteral("window_size"));
  for (const std::int64_t choice : history::WINDOW_CHOICES) {
    // The number travels as the item's data, so the choice is read back from there and not from
    // the formatted text.
    window_choice_->addItem(QStringLiteral("%1 試合").arg(number_text(choice)),
                            QVariant::fromValue<qint64>(choice));
  }
  window_choice_->setCurrentIndex(window_choice_->findData(QVariant::fromValue<qint64>(window_)));
  // activated comes from a choice by the user and not from setCurrentIndex, so set_window_size can
  // move the selection without being called again.
  connect(window_choice_, &QComboBox::activated, this,
          [this](int index) { set_window_size(window_choice_->itemData(index).toLongLong()); });
  top->addWidget(window_choice_);
  auto* whole_range = new QPushButton(QStringLiteral("全体表示"), this);
  connect(whole_range, &QPushButton::clicked, this,
          [this] { show_games_everywhere(0.0, static_cast<double>(games_->size())); });
  top->addWidget(whole_range);
  auto* save = new QPushButton(QStringLiteral("CSV保存"), this);
  save->setObjectName(QStringLiteral("save_csv"));
  connect(save, &QPushButton::clicked, this, &HistoryWindow::save_clicked);
  top->addWidget(save);
  column->addLayout(top);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("history_tabs"));
  // The three pages also create the charts, labels, tables and model that later updates write to,
  // so all are built here even though one tab shows at a time.
  tabs->addTab(build_charts(), QStringLiteral("グラフ"));
  tabs->addTab(build_tables(), QStringLiteral("信頼区間と比較"));
  tabs->addTab(build_game_list(), QStringLiteral("対局一覧"));
  column->addWidget(tabs);
}

QWidget* HistoryWindow::build_charts() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  // The label function below keeps this share of the games, so it does not depend on the window's
  // own member.
  const std::shared_ptr<const std::vector<GameRecord>> games = games_;
  // The game's number, and below it its date where the file name gives one (the chart draws
  // axis labels as rich text).
  const auto axis_label = [games](std::size_t i) {
    const GameRecord& game = (*games)[i];
    QString label = number_text(game.n);
    if (game.date)
      label += QStringLiteral("<br>") + QString::fromStdString(calendar::day_text(game.date->day));
    return label;
  };
  const std::size_t count = games_->size();
  const auto add_chart = [&](const QString& title, int row, int col, int span) {
    auto* chart = new TrendChart(title, axis_label, count, page);
    grid->addWidget(chart, row, col, 1, span);
    // Being in charts_ is what makes a chart follow the zoom of the others.
    charts_.push_back(chart);
    // A zoom goes through the window, which brings the other charts to the same games.
    chart->on_zoom = [this](double first, double last) { show_games_everywhere(first, last); };
    return chart;
  };
  const std::span<const GameRecord> records(*games_);

  placement_chart_ = add_chart(QStringLiteral("順位"), 0, 0, 1);
  std::vector<int> placements;
  // The axis has at least three places and gains a fourth once a game ended there, so a
  // four-player list without a fourth place shows three.
  int lowest_place = 3;
  for (const GameRecord& g : records) {
    placements.push_back(g.placement);
    lowest_place = std::max(lowest_place, g.placement);
  }
  placement_chart_->set_points(QStringLiteral("各試合の順位"), QColor(PLACEMENT_COLOR),
                               std::move(placements));
  // The line is kept without values here; show_rolling_figures fills it for each window size.
  mean_placement_line_ = placement_chart_->add_line(QStringLiteral("平均順位"), QColor(LINE_COLOR),
                                                    nullptr, Qt::SolidLine, 2.0);
  QValueAxis& places = placement_chart_->value_axis();
  // First place belongs at the top, so the axis runs downwards.
  places.setReverse(true);
  // Half a place is added at either end to keep the dots off the edge: 0.5 to 4.5 for four places.
  places.setRange(0.5, lowest_place + 0.5);
  // A tick at each place, none between them.
  places.setTickType(QValueAxis::TicksDynamic);
  // The range starts at 0.5, so the ticks are anchored at 1 to fall on whole places.
  places.setTickAnchor(1.0);
  places.setTickInterval(1.0);
  places.setLabelFormat(QStringLiteral("%d"));

  stable_rank_chart_ = add_chart(QStringLiteral("安定段位"), 0, 1, 1);
  stable_rank_line_ = stable_rank_chart_->add_line(QStringLiteral("安定段位"), QColor(LINE_COLOR));

  TrendChart* rate_chart = add_chart(QStringLiteral("レートと段位"), 1, 0, 1);
  // The rate and the rank belong to the single game and not to the window size, so this chart is
  // filled once and show_rolling_figures leaves it alone.
  const std::vector<std::optional<double>> rates = line_of<GameRecord>(
      records, [](const GameRecord& g) -> std::optional<double> { return g.rate; });
  const auto [rate_low, rate_high] = value_range(rates, 0.05);
  charts_qt::set_nice_range(rate_chart->value_axis(), rate_low, rate_high);
  rate_chart->set_line(rate_chart->add_line(QStringLiteral("レート"), QColor(LINE_COLOR)), rates);
  // The rank on the right, by its titles.
  auto* rank_axis = new QCategoryAxis;
  rank_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  const std::vector<std::optional<double>> ranks =
      line_of<GameRecord>(records, [](const GameRecord& g) -> std::optional<double> {
        return static_cast<double>(g.rank_index);
      });
  // Without a margin these are the lowest and highest rank index themselves, so the casts in the
  // loop below lose nothing. For ranks 10 to 12 the titles stand at 10, 11 and 12 on an axis from
  // 9 to 13. With no games the range falls back to 0 and 1.
  const auto [rank_low, rank_high] = value_range(ranks, 0.0);
  // The first category needs some room below its title, so the axis starts one under the lowest
  // rank.
  rank_axis->setStartValue(rank_low - 1.0);
  for (auto index = static_cast<std::int64_t>(rank_low);
       index <= static_cast<std::int64_t>(rank_high); ++index) {
    rank_axis->append(QString::fromStdString(overall::rank_title(index)),
                      static_cast<double>(index));
  }
  rank_axis->setRange(rank_low - 1.0, rank_high + 1.0);
  // Qt measures a right-hand category axis too narrow for its titles and would
  // cut each to "…"; whole titles fit in the chart's margin.
  rank_axis->setTruncateLabels(false);
  rate_chart->add_right_axis(rank_axis);
  rate_chart->set_line(rate_chart->add_line(QStringLiteral("段位"), QColor(RANK_COLOR), rank_axis),
                       ranks);

  TrendChart* points_chart = add_chart(QStringLiteral("累計得点"), 1, 1, 1);
  // Filled once from the first rolling figures; a change of window size does not redraw the
  // totals.
  const std::vector<std::optional<double>> totals = line_of<RollingFigures>(
      rolling_, [](const RollingFigures& r) -> std::optional<double> { return r.total_points; });
  const auto [total_low, total_high] = value_range(totals, 0.05);
  charts_qt::set_nice_range(points_chart->value_axis(), total_low, total_high);
  points_chart->set_line(points_chart->add_line(QStringLiteral("累計得点"), QColor(LINE_COLOR)),
                         totals);

  rates_chart_ = add_chart(QStringLiteral("和了率・放銃率・立直率・副露率・流局率"), 2, 0, 2);
  // The top room's averages stand for four-player games only.
  const bool references = form_ == history::RankForm::four_player;
  for (const RateLine& line : RATE_LINES) {
    // The lines are added in the order of RATE_LINES, whose index later finds them again.
    rate_lines_.push_back(rates_chart_->add_line(qt_text(line.name), QColor(line.color)));
    if (references) {
      rates_chart_->add_level(QStringLiteral("%1 (鳳凰卓平均)").arg(qt_text(line.name)),
                              QColor(line.color), line.top_room_average);
    }
  }
  // The rows share the height: a small chart left at its least height would cut the game
  // axis's labels, each a number with a date below it, to "...".
  for (const int row : {0, 1, 2}) grid->setRowStretch(row, 1);
  if (references) {
    auto* source =
        new QLabel(QStringLiteral("破線: %1").arg(qt_text(history::REFERENCE_SOURCE)), page);
    source->setObjectName(QStringLiteral("reference_source"));
    grid->addWidget(source, 3, 0, 1, 2);
  }
  return page;
}

QWidget* HistoryWindow::build_tables() {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  // Says that the intervals are being worked out or why that failed, and is empty once they are
  // shown.
  figures_status_ = new QLabel(page);
  figures_status_->setObjectName(QStringLiteral("figures_status"));
  column->addWidget(figures_status_);
  // The games never change while the window is open, so this count is written once.
  column->addWidget(new QLabel(QStringLiteral("%1  (試合数 %2)")
                                   .arg(qt_text(history::INTERVALS_TITLE),
                                        number_text(static_cast<std::int64_t>(games_->size()))),
                               page));
  interval_table_ = new_interval_table(page);
  column->addWidget(interval_table_, 0, Qt::AlignLeft);
  column->addSpacing(12);
  // Gets its text from work_out_figures, and the numbers of games on both sides once the
  // comparison is there.
  comparison_sizes_ = new QLabel(page);
  column->addWidget(comparison_sizes_);
  comparison_table_ = new_comparison_table(page);
  column->addWidget(comparison_table_, 0, Qt::AlignLeft);
  column->addWidget(
      new QLabel(QStringLiteral("%1 の行: 直近と以前の 95% 区間が重ならない — 偶然とは考えにくい差")
                     .arg(qt_text(history::DIFFERS_MARK)),
                 page));
  column->addStretch();
  return page;
}

QWidget* HistoryWindow::build_game_list() {
  auto* view = new QTableView(this);
  view->setObjectName(QStringLiteral("game_list"));
  game_list_ = new GameListModel(games_, view);
  view->setModel(game_list_);
  view->setSortingEnabled(true);
  // Enabling sorting sorts by whatever the header indicates at that moment, so the wanted column
  // and direction are set after it. The model has no rolling figures yet and keeps its rows in
  // game order.
  view->sortByColumn(0, Qt::AscendingOrder);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->verticalHeader()->hide();
  // The hidden header still sets the row height, here one line of text and 4 pixels.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
  return view;
}

// Redraws what depends on the window size. rolling_ must already belong to window_, as the titles
// name the one and the lines show the other.
void HistoryWindow::show_rolling_figures() {
  const std::span<const RollingFigures> rolling(rolling_);
  const QString part = window_title_part(window_);
  placement_chart_->chart()->setTitle(QStringLiteral("順位と平均順位 (%1)").arg(part));
  placement_chart_->set_line(
      mean_placement_line_,
      line_of<RollingFigures>(rolling, [](const RollingFigures& r) -> std::optional<double> {
        return r.mean_placement;
      }));

  stable_rank_chart_->chart()->setTitle(QStringLiteral("安定段位 (%1)").arg(part));
  const std::vector<std::optional<double>> ranks =
      line_of<RollingFigures>(rolling, [](const RollingFigures& r) { return r.stable_rank; });
  // The range passes over missing and infinite ranks, either of which would leave the axis without
  // usable ends.
  const auto [rank_low, rank_high] = value_range(ranks, 0.05);
  charts_qt::set_nice_range(stable_rank_chart_->value_axis(), rank_low, rank_high);
  stable_rank_chart_->set_line(stable_rank_line_, ranks);

  rates_chart_->chart()->setTitle(
      QStringLiteral("和了率・放銃率・立直率・副露率・流局率 (%1)").arg(part));
  // One axis serves all the rates, so its top comes from the highest of them.
  double highest = 0.0;
  for (std::size_t i = 0; i < RATE_LINES.size(); ++i) {
    const auto figure = RATE_LINES[i].figure;
    std::vector<std::optional<double>> values =
        line_of<RollingFigures>(rolling, [figure](const RollingFigures& r) { return r.*figure; });
    // The averages count as well, so that a reference level above the player's own rates still
    // lies on the axis.
    highest = std::max({highest, value_range(values, 0.0).second, RATE_LINES[i].top_room_average});
    rates_chart_->set_line(rate_lines_[i], std::move(values));
  }
  // A tenth of headroom, but never more than 100%: a highest rate of 0.35 asks for 0.385, which
  // the round ticks widen to 0.4.
  charts_qt::set_nice_range(rates_chart_->value_axis(), 0.0, std::min(1.0, highest * 1.1));

  // The list re-sorts itself if it is sorted by another column than at the start, as the new
  // figures may change the order.
  game_list_->set_rolling(rolling);
}

void HistoryWindow::set_window_size(std::int64_t window) {
  window = history::window_from(window);
  // Choosing the present size again would only repeat the bootstrap, so it ends here.
  if (window == window_) return;
  window_ = window;
  const int index = window_choice_->findData(QVariant::fromValue<qint64>(window));
  // A size that is not among the choices is used all the same and leaves the selection as it was.
  if (index >= 0) window_choice_->setCurrentIndex(index);
  // Renewed before anything is redrawn, since the charts, the list and the CSV all read rolling_.
  rolling_ = history::rolling_figures(*games_, window_, form_);
  show_rolling_figures();
  work_out_figures();
}

void HistoryWindow::work_out_figures() {
  figures_ready_ = false;
  // Raised for each run, which makes the results of all earlier runs outdated. The worker gets a
  // copy, so the counter itself is touched on the window's thread alone.
  const int generation = ++generation_;
  show_pending(*comparison_table_);
  // The intervals over all games do not depend on the window size, so once known they stay on view
  // while the comparison is renewed.
  if (!whole_) show_pending(*interval_table_);
  figures_status_->setText(QStringLiteral("信頼区間を計算中…"));
  comparison_sizes_->setText(qt_text(history::COMPARISON_TITLE));

  // The bootstraps take a while over many games: the charts are up before
  // they end. The work holds its own share of the games, so the window may
  // close meanwhile; no exception leaves the worker.
  auto work = [games = games_, form = form_, window = window_, whole = whole_,
               generation]() -> Figures {
    Figures figures;
    figures.generation = generation;
    try {
      // A known result is reused, so a change of window size costs the comparison alone. It is
      // worked out before the comparison, which takes it as input.
      figures.whole = whole ? *whole : history::side_figures(*games, form);
      figures.comparison = history::compare_recent(*games, window, form, figures.whole);
    } catch (...) {
      // The exception becomes a text here, and the window shows it in place of the figures.
      figures.problem = gamelog::failure_text(std::current_exception());
    }
    return figures;
  };
  // As a child of the window the watcher goes when the window does, so a run that ends later finds
  // nobody to call.
  auto* watcher = new QFutureWatcher<Figures>(this);
  // Connected before the future is set, so that a run that ends at once is not missed.
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    const Figures figures = watcher->result();
    // The watcher is still sending its signal, so it is deleted only after control returns to the
    // event loop.
    watcher->deleteLater();
    // If runs 4 and 5 overlap, generation_ is 5 and run 4 is dropped whenever it ends, so an old
    // window size cannot overwrite the new one.
    if (figures.generation == generation_) show_figures(figures);
  });
  watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void HistoryWindow::show_figures(const Figures& figures) {
  if (figures.problem) {
    figures_status_->setText(QStringLiteral("信頼区間を計算できませんでした: %1")
                                 .arg(QString::fromStdString(*figures.problem)));
    // The tables keep what they show, figures_ready_ stays false and whole_ is not stored, so a
    // first result that failed is worked out again by the next run.
    return;
  }
  // Kept for later runs, which hand it to their worker instead of repeating the bootstrap over all
  // games.
  whole_ = figures.whole;
  fill_interval_table(*interval_table_, figures.whole);
  fill_comparison_table(*comparison_table_, figures.comparison);
  // The five texts are put in by one call, so a percent sign in one of them is not taken for a
  // place marker.
  comparison_sizes_->setText(
      QStringLiteral("%1  (%2 %3試合 / %4 %5試合)")
          .arg(qt_text(history::COMPARISON_TITLE), qt_text(history::RECENT_HEADING),
               number_text(figures.comparison.recent.games), qt_text(history::EARLIER_HEADING),
               number_text(figures.comparison.earlier.games)));
  figures_status_->clear();
  // Set last, when both tables and the sizes stand complete.
  figures_ready_ = true;
}

void HistoryWindow::show_games_everywhere(double first, double last) {
  for (TrendChart* chart : charts_) {
    // A chart already at this range is left alone, so one that reports its new range through
    // on_zoom does not set off another round. The exact comparison works because the same two
    // numbers are handed to every chart.
    if (chart->shown_games() != std::pair{first, last}) chart->show_games(first, last);
  }
}

void HistoryWindow::save_clicked() {
  const QString path = services_.choose_csv_file(this, QStringLiteral("成績推移.csv"));
  if (!path.isEmpty()) save_csv(path);
}

bool HistoryWindow::save_csv(const QString& path) {
  // The file gets the games in their own order, whatever the list is sorted by, with the rolling
  // figures of the window size now chosen.
  const std::string bytes = history::games_csv(*games_, rolling_);
  QSaveFile file(path);
  // The file is replaced whole, or not at all.
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                         static_cast<qint64>(bytes.size()) &&
                     file.commit();
  // The steps above stop at the first that fails, so the error text belongs to that step. Without
  // a commit, QSaveFile discards what was written and an existing file keeps its contents.
  if (!saved) {
    services_.report_problem(
        this, QStringLiteral("%1 に保存できませんでした: %2").arg(path, file.errorString()));
  }
  return saved;
}

// The returned pointer is valid only until the window is closed, so a caller that keeps it has to
// notice the deletion.
QWidget* open_history_window(history::GameList list, const QString& title,
                             HistoryWindowServices services) {
  // The window owns itself: it is deleted when the user or the main window closes it.
  auto* window = new HistoryWindow(std::move(list), std::move(services));
  // Replaces the general title that the constructor gave.
  window->setWindowTitle(title);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace history_qt
