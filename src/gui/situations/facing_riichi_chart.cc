/*
 * Draws two shares per group as dots with interval bars, and puts the same figures into the view's
 * accessible description. One table, SHARE_SERIES, drives both the drawing loop and the spoken
 * text, so the two cover the same shares in the same order. The view and its axes are made first,
 * because each series is attached to those shared axes once it is in the chart. A group's index in
 * its array is also its position on the category axis, which ties the data to the group names.
 */
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QStringList>
#include <array>

#include "gui/charts/chart_parts.h"
#include "gui/qt_text.h"
#include "gui/situations/situation_charts.h"
#include "report/format.h"
#include "situations/figures.h"

namespace situations_qt {
namespace {

using gui::qt_text;

constexpr const char* CHART_TITLE = "他家立直 現物選択率と被立直放銃率 (縦線: 95%区間)";
constexpr const char* SHARE_AXIS_TITLE = "割合";
constexpr charts_qt::AxisTicks SHARE_TICKS = {0.0, 1.0, 0.2, "%.1f", 0.03};
constexpr double DOT_SIZE = 9.0;
// Half the width of the caps at the ends of an interval, in groups.
constexpr double CAP_HALF_WIDTH = 0.06;
constexpr int SHARE_DECIMALS = 3;

struct ShareSeries {
  const char* name;
  const char* color;
  double offset;
  // A pointer to member picks the array in Charts that holds this share, so one loop can serve
  // both shares without copying data.
  const std::array<situations::ChartShare, situations::FACING_GROUPS> situations::Charts::*shares;
};

constexpr ShareSeries SHARE_SERIES[] = {
    {SAFE_CHOICE_SERIES, "#1f77b4", SAFE_CHOICE_OFFSET, &situations::Charts::safe_choice},
    {DEAL_IN_SERIES, "#d62728", DEAL_IN_OFFSET, &situations::Charts::deal_in},
};

// The interval as an upright line with a cap at either end, drawn in one go:
// across the low cap, up the middle, across the high cap.
QList<QPointF> interval_bar(double x, double low, double high) {
  // The points run without lifting the pen, so the middle is passed again after the low cap. For x
  // 0.85, low 0.2 and high 0.3 the line goes from 0.79 to 0.91 at 0.2, back to 0.85, up to 0.3,
  // then across from 0.79 to 0.91.
  return {{x - CAP_HALF_WIDTH, low},  {x + CAP_HALF_WIDTH, low}, {x, low}, {x, high},
          {x - CAP_HALF_WIDTH, high}, {x + CAP_HALF_WIDTH, high}};
}

QStringList group_names() {
  QStringList names;
  for (const std::string_view name : situations::FACING_GROUP_NAMES) names.append(qt_text(name));
  return names;
}

// Each share's value and interval, as the table's rows give them.
QString spoken_values(const situations::Charts& charts) {
  QStringList parts;
  for (const ShareSeries& kind : SHARE_SERIES) {
    for (const situations::ChartShare& share : charts.*kind.shares) {
      QString spoken = QStringLiteral("%1 %2").arg(qt_text(share.label), qt_text(share.text));
      // A share without both bounds is still spoken, with its label and text alone, though the
      // chart leaves it out.
      if (share.low && share.high) {
        spoken += QStringLiteral(" (%1-%2)")
                      .arg(qt_text(report::fixed_text(*share.low, SHARE_DECIMALS)),
                           qt_text(report::fixed_text(*share.high, SHARE_DECIMALS)));
      }
      parts.append(spoken);
    }
  }
  return parts.join(QStringLiteral("、"));
}

}  // namespace

QChartView* new_facing_riichi_chart(const situations::Charts& charts, QWidget* parent) {
  QChartView* view = charts_qt::new_chart_view(QString::fromUtf8(CHART_TITLE),
                                               QStringLiteral("facing_riichi_chart"),
                                               LEAST_CHART_WIDTH, CHART_HEIGHT, parent);
  QChart& chart = *view->chart();
  QBarCategoryAxis* groups = charts_qt::add_category_axis(chart, group_names(), Qt::AlignBottom);
  QValueAxis* shares = charts_qt::add_value_axis(chart, QString::fromUtf8(SHARE_AXIS_TITLE),
                                                 SHARE_TICKS, Qt::AlignLeft);

  for (const ShareSeries& kind : SHARE_SERIES) {
    const QColor color(QString::fromLatin1(kind.color));
    auto* dots = new QScatterSeries;
    dots->setName(QString::fromUtf8(kind.name));
    dots->setColor(color);
    dots->setBorderColor(color);
    dots->setMarkerSize(DOT_SIZE);
    QPen bar_pen(color);
    bar_pen.setWidthF(1.5);
    const auto& group_shares = charts.*kind.shares;
    for (std::size_t g = 0; g < group_shares.size(); ++g) {
      const situations::ChartShare& share = group_shares[g];
      if (!share.value || !share.low || !share.high) continue;  // "---": a gap
      // Category g is centred on the number g, so group 1 has its dots at 0.85 and 1.15.
      const double x = static_cast<double>(g) + kind.offset;
      dots->append(x, *share.value);
      // Each interval is a line series of its own, since a shared one would join neighbouring
      // groups. The bars stay out of the legend, where the dots stand for the share.
      QLineSeries* bar = charts_qt::add_line(chart, QString::fromUtf8(kind.name), bar_pen, false,
                                             interval_bar(x, *share.low, *share.high));
      bar->setPointsVisible(false);
      charts_qt::attach_axes(*bar, *groups, *shares);
    }
    chart.addSeries(dots);  // over its intervals
    // A series can be attached to axes only after the chart has it.
    charts_qt::attach_axes(*dots, *groups, *shares);
  }

  view->setAccessibleDescription(
      QStringLiteral("グループごとの割合、括弧内は95%区間: %1").arg(spoken_values(charts)));
  return view;
}

}  // namespace situations_qt
