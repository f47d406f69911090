#include "gui/analysis/by_turn_chart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/figures.h"
#include "analysis/reference.h"
#include "report/format.h"

namespace analysis_qt {
namespace {

constexpr const char* CHART_TITLE = "巡目別 平均向聴数";
constexpr const char* TURN_AXIS_TITLE = "巡目";
constexpr const char* SHANTEN_AXIS_TITLE = "平均向聴数";
constexpr const char* PLAYER_COLOR = "#1f77b4";
constexpr const char* REFERENCE_COLOR = "#d62728";
// The shanten axis reaches at least this far, so that charts of few and of
// many games compare at a glance; starting hands are about 3.5 away.
constexpr double LEAST_SHANTEN_TOP = 4.0;
constexpr int REFERENCE_DECIMALS = 2;
// The chart is as wide as the tables above it, at least this wide, and this tall.
constexpr int MIN_CHART_WIDTH = 560;
constexpr int CHART_HEIGHT = 400;

QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool is_by_turn(const report::Figure& figure) {
  return figure.table == analysis::BY_TURN_TABLE && figure.kind == report::FigureKind::mean;
}

// The runs of consecutive turns that have a value: each is drawn as a line of
// its own, so that a turn without rounds is a gap and not a joint. There is
// at least one run, empty when no turn has a value, to name the line in the
// legend.
std::vector<QList<QPointF>> runs_of_values(const std::vector<std::optional<double>>& values) {
  std::vector<QList<QPointF>> runs(1);
  for (std::size_t turn = 0; turn < values.size(); ++turn) {
    if (!values[turn]) {
      if (!runs.back().isEmpty()) runs.emplace_back();
      continue;
    }
    runs.back().append(QPointF(static_cast<double>(turn), *values[turn]));
  }
  if (runs.size() > 1 && runs.back().isEmpty()) runs.pop_back();
  return runs;
}

QLineSeries* add_line(QChart& chart, const QString& name, const QPen& pen, bool in_legend,
                      QList<QPointF> points) {
  auto* series = new QLineSeries;
  series->setName(name);
  series->setPen(pen);
  series->setPointsVisible(true);
  series->replace(points);
  chart.addSeries(series);
  if (!in_legend) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
  }
  return series;
}

// `font` in a face with Japanese glyphs where one is installed. The chart
// sizes an axis title by its font's own measures: drawn with glyphs borrowed
// from a taller fallback face, an upright title on the left would not fit the
// room it was given and be cut to "…".
QFont japanese_font(QFont font) {
  font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Yu Gothic UI"),
                    QStringLiteral("Meiryo UI"), font.family()});
  return font;
}

QValueAxis* add_axis(QChart& chart, const QString& title, double top, Qt::Alignment side) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setTitleFont(japanese_font(axis->titleFont()));
  axis->setRange(0.0, top);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0.0);
  axis->setTickInterval(1.0);
  axis->setLabelFormat(QStringLiteral("%d"));
  chart.addAxis(axis, side);
  return axis;
}

// Every turn's value, the player's and the reference's, for a screen reader.
QString spoken_values(const report::Report& report) {
  QStringList parts;
  std::size_t turn = 0;
  for (const report::Figure& figure : report.figures) {
    if (!is_by_turn(figure) || turn >= analysis::REFERENCE_SHANTEN_BY_TURN.size()) continue;
    parts.append(QStringLiteral("%1 %2 (%3)")
                     .arg(qt_text(figure.label), qt_text(figure.value),
                          qt_text(report::fixed_text(analysis::REFERENCE_SHANTEN_BY_TURN[turn++],
                                                     REFERENCE_DECIMALS))));
  }
  return parts.join(QStringLiteral("、"));
}

}  // namespace

std::vector<std::optional<double>> mean_shanten_by_turn(const report::Report& report) {
  std::vector<std::optional<double>> means;
  for (const report::Figure& figure : report.figures) {
    if (!is_by_turn(figure)) continue;
    means.push_back(figure.of != 0 ? std::optional<double>(static_cast<double>(figure.sum) /
                                                           static_cast<double>(figure.of))
                                   : std::nullopt);
  }
  return means;
}

QChartView* new_by_turn_chart(const report::Report& report, QWidget* parent) {
  auto* chart = new QChart;
  chart->setTitle(QString::fromUtf8(CHART_TITLE));
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* view = new QChartView(chart, parent);  // the view owns the chart, which owns the rest
  view->setObjectName(QStringLiteral("by_turn_chart"));
  view->setRenderHint(QPainter::Antialiasing);
  view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  view->setMinimumWidth(MIN_CHART_WIDTH);
  view->setFixedHeight(CHART_HEIGHT);

  const std::vector<std::optional<double>> means = mean_shanten_by_turn(report);
  QList<QPointF> reference;
  double top = LEAST_SHANTEN_TOP;
  for (std::size_t turn = 0; turn < analysis::REFERENCE_SHANTEN_BY_TURN.size(); ++turn) {
    reference.append(QPointF(static_cast<double>(turn), analysis::REFERENCE_SHANTEN_BY_TURN[turn]));
    top = std::max(top, analysis::REFERENCE_SHANTEN_BY_TURN[turn]);
  }
  for (const std::optional<double>& mean : means) {
    if (mean) top = std::max(top, *mean);
  }

  QPen player_pen{QColor(QString::fromLatin1(PLAYER_COLOR))};
  player_pen.setWidthF(2.0);
  QPen reference_pen{QColor(QString::fromLatin1(REFERENCE_COLOR))};
  reference_pen.setWidthF(1.5);
  reference_pen.setStyle(Qt::DashLine);
  std::vector<QLineSeries*> lines;
  bool first = true;
  for (QList<QPointF>& run : runs_of_values(means)) {
    lines.push_back(
        add_line(*chart, QString::fromUtf8(PLAYER_LINE), player_pen, first, std::move(run)));
    first = false;
  }
  lines.push_back(add_line(*chart, QString::fromUtf8(REFERENCE_LINE), reference_pen, true,
                           std::move(reference)));

  QValueAxis* turns = add_axis(*chart, QString::fromUtf8(TURN_AXIS_TITLE),
                               static_cast<double>(analysis::REFERENCE_SHANTEN_BY_TURN.size() - 1),
                               Qt::AlignBottom);
  QValueAxis* shanten =
      add_axis(*chart, QString::fromUtf8(SHANTEN_AXIS_TITLE), std::ceil(top), Qt::AlignLeft);
  shanten->setMinorTickCount(1);  // half steps: late turns differ by tenths
  for (QLineSeries* line : lines) {
    line->attachAxis(turns);
    line->attachAxis(shanten);
  }

  // Nothing on the chart reacts to keys, but a screen reader reaches it from
  // the keyboard and reads the values out.
  view->setFocusPolicy(Qt::StrongFocus);
  view->setAccessibleName(QString::fromUtf8(CHART_TITLE));
  view->setAccessibleDescription(
      QStringLiteral("打牌後の平均向聴数、括弧内は鳳凰卓平均: %1").arg(spoken_values(report)));
  return view;
}

}  // namespace analysis_qt
