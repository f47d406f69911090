#include "gui/history/trend_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "gui/charts/nice_ticks.h"

namespace history_qt {
namespace {

// Labels under the game axis: at most this many, and each with this much room besides its own
// width, so that none is cut short.
constexpr double MOST_GAME_AXIS_LABELS = 8.0;
constexpr int GAME_LABEL_GAP = 16;
// Below this width (before the first layout) the chart is drawn as if this wide.
constexpr int MIN_PIXEL_COLUMNS = 200;
// The least height of a chart, whose game labels then show the games' numbers alone; their
// dates below them need this many label lines more.
constexpr int MIN_CHART_HEIGHT = 220;
constexpr double DATE_LINES = 1.5;
constexpr auto LABEL_LINE_BREAK = "<br>";

// The width of a label's widest line: the lines of a label are parted by <br>.
int label_width(const QFontMetrics& metrics, const QString& label) {
  int widest = 0;
  for (const QString& line : label.split(QLatin1String(LABEL_LINE_BREAK))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

QList<QPointF> to_points(const history::ChartSegment& segment) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(segment.size()));
  for (const history::ChartPoint& p : segment) points.append(QPointF(p.x, p.y));
  return points;
}

// Adding a series to a chart can move the ranges of the axes it is attached
// to; the chart's ranges are the owner's choice, so they are put back.
class KeepRanges {
 public:
  explicit KeepRanges(QChart& chart) {
    for (QAbstractAxis* axis : chart.axes()) {
      if (auto* values = qobject_cast<QValueAxis*>(axis)) {
        ranges_.push_back({values, values->min(), values->max()});
      }
    }
  }
  ~KeepRanges() {
    for (const Range& range : ranges_) range.axis->setRange(range.min, range.max);
  }
  KeepRanges(const KeepRanges&) = delete;
  KeepRanges& operator=(const KeepRanges&) = delete;

 private:
  struct Range {
    QValueAxis* axis;
    qreal min, max;
  };
  std::vector<Range> ranges_;
};

}  // namespace

TrendChart::TrendChart(const QString& title, std::function<QString(std::size_t)> axis_labels,
                       std::size_t games, QWidget* parent)
    : QChartView(parent), axis_labels_(std::move(axis_labels)), games_(games) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  setChart(chart);  // the view owns the chart, which owns its axes and series

  game_axis_ = new QCategoryAxis;
  game_axis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  game_axis_->setTitleText(QStringLiteral("試合"));
  chart->addAxis(game_axis_, Qt::AlignBottom);
  value_axis_ = new QValueAxis;
  chart->addAxis(value_axis_, Qt::AlignLeft);

  setRenderHint(QPainter::Antialiasing);
  setRubberBand(QChartView::HorizontalRubberBand);
  setMinimumHeight(MIN_CHART_HEIGHT);
  show_games(0.0, static_cast<double>(games_));
  connect(game_axis_, &QValueAxis::rangeChanged, this, [this](qreal min, qreal max) {
    if (redrawing_) return;
    redraw_later();
    if (on_zoom) on_zoom(min - 0.5, max - 0.5);
  });
}

QAbstractAxis& TrendChart::add_right_axis(QAbstractAxis* axis) {
  chart()->addAxis(axis, Qt::AlignRight);
  return *axis;
}

std::size_t TrendChart::add_line(const QString& name, const QColor& color, QAbstractAxis* axis,
                                 Qt::PenStyle style, qreal width) {
  lines_.push_back({name, color, axis != nullptr ? axis : value_axis_, style, width, {}, {}});
  Line& line = lines_.back();
  line.segments.push_back(new_segment(line, true));
  return lines_.size() - 1;
}

void TrendChart::set_line(std::size_t line, std::vector<std::optional<double>> values) {
  lines_.at(line).values = std::move(values);
  redraw_later();
}

void TrendChart::set_points(const QString& name, const QColor& color, std::vector<int> values) {
  if (points_ == nullptr) {
    const KeepRanges keep(*chart());
    points_ = new QScatterSeries;
    points_->setName(name);
    points_->setColor(color);
    points_->setBorderColor(color);
    points_->setMarkerSize(5.0);
    chart()->addSeries(points_);
    points_->attachAxis(game_axis_);
    points_->attachAxis(value_axis_);
  }
  point_values_ = std::move(values);
  redraw_later();
}

void TrendChart::add_level(const QString& name, const QColor& color, double level) {
  const KeepRanges keep(*chart());
  auto* series = new QLineSeries;
  series->setName(name);
  QPen pen(color);
  pen.setStyle(Qt::DashLine);
  pen.setWidthF(1.2);
  series->setPen(pen);
  // From the first game to the last, whatever part is shown.
  series->append(0.5, level);
  series->append(static_cast<double>(games_) + 0.5, level);
  chart()->addSeries(series);
  series->attachAxis(game_axis_);
  series->attachAxis(value_axis_);
  levels_.push_back(series);
}

void TrendChart::show_games(double first, double last) {
  first = std::clamp(first, 0.0, static_cast<double>(games_));
  last = std::clamp(last, first + 1.0, std::max(static_cast<double>(games_), first + 1.0));
  redrawing_ = true;
  game_axis_->setRange(first + 0.5, last + 0.5);
  redrawing_ = false;
  redraw_later();
}

std::pair<double, double> TrendChart::shown_games() const {
  return {game_axis_->min() - 0.5, game_axis_->max() - 0.5};
}

std::size_t TrendChart::drawn_points() const {
  std::size_t points = points_ != nullptr ? static_cast<std::size_t>(points_->count()) : 0;
  for (const Line& line : lines_) {
    for (const QLineSeries* segment : line.segments) points += segment->count();
  }
  return points;
}

void TrendChart::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  redraw_later();
}

std::size_t TrendChart::pixel_columns() const {
  const int width = static_cast<int>(chart()->plotArea().width());
  return static_cast<std::size_t>(std::max(width, MIN_PIXEL_COLUMNS));
}

QLineSeries* TrendChart::new_segment(const Line& line, bool in_legend) {
  const KeepRanges keep(*chart());
  auto* series = new QLineSeries;
  series->setName(line.name);
  QPen pen(line.color);
  pen.setStyle(line.style);
  pen.setWidthF(line.width);
  series->setPen(pen);
  chart()->addSeries(series);
  series->attachAxis(game_axis_);
  series->attachAxis(line.axis);
  if (!in_legend) {
    for (QLegendMarker* marker : chart()->legend()->markers(series)) marker->setVisible(false);
  }
  return series;
}

void TrendChart::draw_line(Line& line, std::size_t first, std::size_t last, std::size_t columns) {
  const std::vector<history::ChartSegment> segments =
      history::decimate_line(line.values, first, last, columns);
  while (line.segments.size() < segments.size()) line.segments.push_back(new_segment(line, false));
  for (std::size_t i = 0; i < line.segments.size(); ++i) {
    line.segments[i]->replace(i < segments.size() ? to_points(segments[i]) : QList<QPointF>());
  }
}

void TrendChart::redraw_later() {
  if (redraw_pending_) return;
  redraw_pending_ = true;
  QMetaObject::invokeMethod(this, &TrendChart::redraw, Qt::QueuedConnection);
}

void TrendChart::redraw() {
  redraw_pending_ = false;
  if (redrawing_) return;
  redrawing_ = true;
  // The games whose x lies in the shown range, and one more on each side so
  // that lines run to the edges.
  const double min = game_axis_->min();
  const double max = game_axis_->max();
  const auto first =
      static_cast<std::size_t>(std::clamp(std::ceil(min) - 2.0, 0.0, static_cast<double>(games_)));
  const auto last =
      static_cast<std::size_t>(std::clamp(std::floor(max) + 1.0, 0.0, static_cast<double>(games_)));
  const std::size_t columns = pixel_columns();
  for (Line& line : lines_) draw_line(line, first, last, columns);
  if (points_ != nullptr) {
    QList<QPointF> points;
    for (const history::ChartPoint& p :
         history::decimate_points(point_values_, first, last, columns)) {
      points.append(QPointF(p.x, p.y));
    }
    points_->replace(points);
  }
  label_game_axis();
  redrawing_ = false;
}

QString TrendChart::game_label(std::size_t game) const {
  const QString label = axis_labels_(game);
  const double dated_height =
      MIN_CHART_HEIGHT + DATE_LINES * QFontMetrics(game_axis_->labelsFont()).lineSpacing();
  if (height() >= dated_height) return label;
  return label.section(QLatin1String(LABEL_LINE_BREAK), 0, 0);
}

double TrendChart::game_axis_labels() const {
  if (games_ == 0) return MOST_GAME_AXIS_LABELS;
  // The last game's label is the widest: its number has the most digits.
  const int room =
      label_width(QFontMetrics(game_axis_->labelsFont()), game_label(games_ - 1)) + GAME_LABEL_GAP;
  return std::clamp(static_cast<double>(pixel_columns()) / room, 1.0, MOST_GAME_AXIS_LABELS);
}

void TrendChart::label_game_axis() {
  for (const QString& label : game_axis_->categoriesLabels()) game_axis_->remove(label);
  const double min = game_axis_->min();
  const double max = game_axis_->max();
  const double step = charts_qt::nice_step(std::max((max - min) / game_axis_labels(), 1.0));
  game_axis_->setStartValue(min);
  for (double x = std::max(step, std::ceil(min / step) * step); x <= max; x += step) {
    const auto game = static_cast<std::size_t>(x) - 1;
    if (game < games_) game_axis_->append(game_label(game), x);
  }
  game_axis_->setRange(min, max);
}

}  // namespace history_qt
