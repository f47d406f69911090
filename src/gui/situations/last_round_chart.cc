/*
 * Draws one percent-stacked bar per entering position, split by final placement, and describes the
 * same counts in words for accessibility. Both read final_by_entering, indexed first by entering
 * position and then by final placement, both from 0. The chart needs only raw counts, because the
 * percent series scales each bar to 100 itself, while the spoken text divides by the position's
 * total. The series goes into the chart before it is attached to the axes.
 */
#include <QBarSet>
#include <QPercentBarSeries>
#include <QStringList>
#include <cstdint>
#include <numeric>

#include "gui/charts/chart_parts.h"
#include "gui/qt_text.h"
#include "gui/situations/situation_charts.h"
#include "report/format.h"
#include "situations/figures.h"

namespace situations_qt {
namespace {

using gui::qt_text;

constexpr const char* CHART_TITLE = "オーラス 入り順位別の最終着順";
constexpr const char* SHARE_AXIS_TITLE = "割合";
// 1着 to 4着.
constexpr const char* PLACEMENT_COLORS[situations::MAX_SEATS] = {"#1f77b4", "#2ca02c", "#ff7f0e",
                                                                 "#d62728"};
constexpr int SHARE_DECIMALS = 3;

// The games of a position are the sum of its row of placements. The 64-bit zero sets the type of
// the running sum; a plain 0 would add up in int.
std::int64_t games_entered(const situations::Charts& charts, int position) {
  const auto& placements = charts.final_by_entering[position];
  return std::accumulate(placements.begin(), placements.end(), std::int64_t{0});
}

// Takes an index from 0 and shows it from 1, so 0 gives 1着.
QString placement_name(int placement) {
  return QStringLiteral("%1着").arg(placement + 1);
}

QStringList position_names() {
  QStringList names;
  for (int k = 0; k < situations::MAX_SEATS; ++k) {
    names.append(qt_text(situations::entering_label(k + 1)));
  }
  return names;
}

// Each position's games and each placement's count and share, as the table's
// rows give them.
QString spoken_values(const situations::Charts& charts) {
  QStringList positions;
  for (int k = 0; k < situations::MAX_SEATS; ++k) {
    const std::int64_t games = games_entered(charts, k);
    QString spoken =
        QStringLiteral("%1 %2試合: ").arg(qt_text(situations::entering_label(k + 1))).arg(games);
    // Leaving here keeps the division below from a zero divisor.
    if (games == 0) {
      positions.append(spoken + QStringLiteral("---"));
      continue;
    }
    QStringList placements;
    for (int place = 0; place < situations::MAX_SEATS; ++place) {
      // With counts 3, 1, 0 and 0 the position has 4 games, and the first placement's share is 3 /
      // 4 = 0.75.
      const std::int64_t count = charts.final_by_entering[k][place];
      placements.append(
          QStringLiteral("%1 %2 (%3)")
              .arg(placement_name(place))
              .arg(count)
              .arg(qt_text(report::fixed_text(
                  static_cast<double>(count) / static_cast<double>(games), SHARE_DECIMALS))));
    }
    positions.append(spoken + placements.join(QStringLiteral("、")));
  }
  return positions.join(QStringLiteral("。"));
}

}  // namespace

QChartView* new_last_round_chart(const situations::Charts& charts, QWidget* parent) {
  QChartView* view =
      charts_qt::new_chart_view(QString::fromUtf8(CHART_TITLE), QStringLiteral("last_round_chart"),
                                LEAST_CHART_WIDTH, CHART_HEIGHT, parent);
  QChart& chart = *view->chart();

  // Each bar is split by its own games: a position without games has nothing
  // to split and stays empty.
  auto* series = new QPercentBarSeries;
  // The loops run across the table: a bar set holds one placement over all positions, so the
  // placement is the outer loop and the position the inner. Sets stack in the order they are
  // appended, which puts the first placement at the bottom.
  for (int place = 0; place < situations::MAX_SEATS; ++place) {
    auto* set = new QBarSet(placement_name(place));
    set->setColor(QColor(QString::fromLatin1(PLACEMENT_COLORS[place])));
    set->setBorderColor(Qt::white);
    for (int k = 0; k < situations::MAX_SEATS; ++k) {
      set->append(static_cast<double>(charts.final_by_entering[k][place]));
    }
    series->append(set);
  }
  chart.addSeries(series);
  QBarCategoryAxis* positions =
      charts_qt::add_category_axis(chart, position_names(), Qt::AlignBottom);
  // The percent series plots on a scale of 0 to 100, unlike the fractions in the spoken text.
  QValueAxis* shares = charts_qt::add_value_axis(chart, QString::fromUtf8(SHARE_AXIS_TITLE),
                                                 {0.0, 100.0, 20.0, "%d%%"}, Qt::AlignLeft);
  charts_qt::attach_axes(*series, *positions, *shares);

  view->setAccessibleDescription(
      QStringLiteral("入り順位ごとの試合数と最終着順の件数 (割合): %1").arg(spoken_values(charts)));
  return view;
}

}  // namespace situations_qt
