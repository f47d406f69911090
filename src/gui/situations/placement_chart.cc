#include <QLineSeries>
#include <QPen>
#include <QStringList>
#include <optional>
#include <vector>

#include "gui/charts/chart_parts.h"
#include "gui/qt_text.h"
#include "gui/situations/situation_charts.h"

namespace situations_qt {
namespace {

using gui::qt_text;

constexpr const char* CHART_TITLE = "平均着順 時間帯別・曜日別";
constexpr const char* MEAN_AXIS_TITLE = "平均着順";
// From the best placement to the last of four players, so that charts of
// few and of many games compare at a glance.
constexpr charts_qt::AxisTicks MEAN_TICKS = {1.0, 4.0, 0.5, "%.1f", 0.1};

struct MeanSeries {
  const char* name;
  const char* color;
};

constexpr MeanSeries HOUR_SERIES = {BY_HOUR_SERIES, "#1f77b4"};
constexpr MeanSeries WEEKDAY_SERIES = {BY_WEEKDAY_SERIES, "#ff7f0e"};

template <std::size_t N>
void append_names(QStringList& names, const std::array<situations::ChartMean, N>& means) {
  for (const situations::ChartMean& mean : means) names.append(qt_text(mean.label));
}

template <std::size_t N>
void append_spoken(QStringList& parts, const std::array<situations::ChartMean, N>& means) {
  for (const situations::ChartMean& mean : means) {
    parts.append(QStringLiteral("%1 %2 (%3試合)")
                     .arg(qt_text(mean.label), qt_text(mean.text))
                     .arg(mean.games));
  }
}

// The line of one table's groups, from the category at `first`; each run of
// groups with games a piece of its own, the first one named in the legend.
template <std::size_t N>
void add_means_line(QChart& chart, const MeanSeries& kind,
                    const std::array<situations::ChartMean, N>& means, std::size_t first,
                    QAbstractAxis& across, QAbstractAxis& up) {
  std::vector<std::optional<double>> values;
  for (const situations::ChartMean& mean : means) values.push_back(mean.mean);
  QPen pen{QColor(QString::fromLatin1(kind.color))};
  pen.setWidthF(2.0);
  bool in_legend = true;
  for (QList<QPointF>& run : charts_qt::runs_of_values(values, static_cast<double>(first))) {
    QLineSeries* line =
        charts_qt::add_line(chart, QString::fromUtf8(kind.name), pen, in_legend, std::move(run));
    charts_qt::attach_axes(*line, across, up);
    in_legend = false;
  }
}

}  // namespace

QChartView* new_placement_chart(const situations::Charts& charts, QWidget* parent) {
  QChartView* view =
      charts_qt::new_chart_view(QString::fromUtf8(CHART_TITLE), QStringLiteral("placement_chart"),
                                LEAST_CHART_WIDTH, CHART_HEIGHT, parent);
  QChart& chart = *view->chart();

  QStringList names;
  append_names(names, charts.by_hour_band);
  append_names(names, charts.by_weekday);
  QBarCategoryAxis* groups = charts_qt::add_category_axis(chart, names, Qt::AlignBottom);
  groups->setLabelsAngle(-90);  // eleven names side by side would be cut to "…"
  QValueAxis* means = charts_qt::add_value_axis(chart, QString::fromUtf8(MEAN_AXIS_TITLE),
                                                MEAN_TICKS, Qt::AlignLeft);
  add_means_line(chart, HOUR_SERIES, charts.by_hour_band, 0, *groups, *means);
  add_means_line(chart, WEEKDAY_SERIES, charts.by_weekday, charts.by_hour_band.size(), *groups,
                 *means);

  QStringList spoken;
  append_spoken(spoken, charts.by_hour_band);
  append_spoken(spoken, charts.by_weekday);
  view->setAccessibleDescription(
      QStringLiteral("平均着順、括弧内は試合数: %1").arg(spoken.join(QStringLiteral("、"))));
  return view;
}

}  // namespace situations_qt
