// The parts that every chart of a report window is made of, so that the
// charts look alike, are reached alike from the keyboard and read alike by a
// screen reader.
#pragma once

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QValueAxis>
#include <optional>
#include <string_view>
#include <vector>

namespace charts_qt {

// A new view of a new chart titled `title`, with its legend below it, as a
// child of `parent`: at least `least_width` wide, wider where its place in the
// window is, and exactly `height` tall. Nothing on a chart reacts to keys, but
// a screen reader reaches the view from the keyboard: it takes the focus and
// is named by the chart's title. The view owns the chart, which owns what is
// added to it.
QChartView* new_chart_view(const QString& title, const QString& object_name, int least_width,
                           int height, QWidget* parent);

// `font` in a face with Japanese glyphs where one is installed. The chart
// sizes an axis title by its font's own measures: drawn with glyphs borrowed
// from a taller fallback face, an upright title on the left would not fit the
// room it was given and be cut to "…".
QFont japanese_font(QFont font);

// A value axis from `min` to `max` with a labelled tick every `step` from
// `min` on, each label written with `label_format` (printf style). The axis
// reaches `margin` beyond either end, so that a dot at an end is drawn whole.
struct AxisTicks {
  double min = 0.0;
  double max = 1.0;
  double step = 1.0;
  const char* label_format = "%d";
  double margin = 0.0;
};
QValueAxis* add_value_axis(QChart& chart, const QString& title, const AxisTicks& ticks,
                           Qt::Alignment side);

// Puts `axis` over at least [low, high] with ticks at round numbers (nice_ticks), about as many
// as a small chart shows, their labels with the decimals the step needs.
constexpr int VALUE_AXIS_INTERVALS = 5;
void set_nice_range(QValueAxis& axis, double low, double high,
                    int most_intervals = VALUE_AXIS_INTERVALS);

// An axis of the named categories, the first at 0, the next at 1 and so on.
QBarCategoryAxis* add_category_axis(QChart& chart, const QStringList& names, Qt::Alignment side);

// Draws `series` against both axes.
void attach_axes(QAbstractSeries& series, QAbstractAxis& across, QAbstractAxis& up);

// Leaves `series` out of the chart's legend, for a piece of a line that the
// legend names once already.
void hide_from_legend(QChart& chart, QAbstractSeries& series);

// A line through `points` with a dot at each, named `name`.
QLineSeries* add_line(QChart& chart, const QString& name, const QPen& pen, bool in_legend,
                      QList<QPointF> points);

// The runs of consecutive values that are there, the value at index i drawn
// at x = first_x + i: each is drawn as a line of its own, so that a missing
// value is a gap and not a joint. There is at least one run, empty when no
// value is there, to name the line in the legend.
std::vector<QList<QPointF>> runs_of_values(const std::vector<std::optional<double>>& values,
                                           double first_x = 0.0);

}  // namespace charts_qt
