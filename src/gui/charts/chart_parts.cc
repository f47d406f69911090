/*
 * Builds the views, axes and line series that charts share, so that their look is fixed in one
 * place. A caller makes a view first, adds axes and series to its chart, and then ties a series to
 * its axes with attach_axes, as adding a series does not place it on an axis. Values with gaps are
 * cut into runs beforehand, so that each run can become a line of its own.
 */
#include "gui/charts/chart_parts.h"

#include <QLegend>
#include <QLegendMarker>

#include "gui/charts/nice_ticks.h"

namespace charts_qt {

QChartView* new_chart_view(const QString& title, const QString& object_name, int least_width,
                           int height, QWidget* parent) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(object_name);
  view->setRenderHint(QPainter::Antialiasing);
  // Ignored drops the chart's own width hint, so the layout sets the width and the minimum below
  // is its floor.
  view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  view->setMinimumWidth(least_width);
  view->setFixedHeight(height);
  view->setFocusPolicy(Qt::StrongFocus);
  view->setAccessibleName(title);
  return view;
}

QFont japanese_font(QFont font) {
  font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Yu Gothic UI"),
                    QStringLiteral("Meiryo UI"), font.family()});
  return font;
}

QValueAxis* add_value_axis(QChart& chart, const QString& title, const AxisTicks& ticks,
                           Qt::Alignment side) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setTitleFont(japanese_font(axis->titleFont()));
  // The margin widens the range but not the ticks, which stay anchored at `min`: 1 to 4 by 1 with
  // margin 0.5 spans 0.5 to 4.5 and is labelled 1, 2, 3, 4.
  axis->setRange(ticks.min - ticks.margin, ticks.max + ticks.margin);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(ticks.min);
  axis->setTickInterval(ticks.step);
  axis->setLabelFormat(QString::fromLatin1(ticks.label_format));
  chart.addAxis(axis, side);
  return axis;
}

void set_nice_range(QValueAxis& axis, double low, double high, int most_intervals) {
  const NiceTicks ticks = nice_ticks(low, high, most_intervals);
  axis.setRange(ticks.min, ticks.max);
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(ticks.min);
  axis.setTickInterval(ticks.step);
  // Two decimals turn this into "%.2f".
  axis.setLabelFormat(QStringLiteral("%.%1f").arg(ticks.decimals));
}

QBarCategoryAxis* add_category_axis(QChart& chart, const QStringList& names, Qt::Alignment side) {
  auto* axis = new QBarCategoryAxis;
  axis->append(names);
  chart.addAxis(axis, side);
  return axis;
}

void attach_axes(QAbstractSeries& series, QAbstractAxis& across, QAbstractAxis& up) {
  series.attachAxis(&across);
  series.attachAxis(&up);
}

void hide_from_legend(QChart& chart, QAbstractSeries& series) {
  for (QLegendMarker* marker : chart.legend()->markers(&series)) marker->setVisible(false);
}

QLineSeries* add_line(QChart& chart, const QString& name, const QPen& pen, bool in_legend,
                      QList<QPointF> points) {
  auto* series = new QLineSeries;
  series->setName(name);
  series->setPen(pen);
  series->setPointsVisible(true);
  series->replace(points);
  chart.addSeries(series);
  // The legend has markers only for a series already in the chart, so this comes after addSeries.
  if (!in_legend) hide_from_legend(chart, *series);
  return series;
}

// {1, none, none, 2, none} from x = 0 gives the runs [(0, 1)] and [(3, 2)]: a second gap in a row
// opens no further run, and the empty run left by the last gap is dropped.
std::vector<QList<QPointF>> runs_of_values(const std::vector<std::optional<double>>& values,
                                           double first_x) {
  std::vector<QList<QPointF>> runs(1);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!values[i]) {
      if (!runs.back().isEmpty()) runs.emplace_back();
      continue;
    }
    runs.back().append(QPointF(first_x + static_cast<double>(i), *values[i]));
  }
  if (runs.size() > 1 && runs.back().isEmpty()) runs.pop_back();
  return runs;
}

}  // namespace charts_qt
