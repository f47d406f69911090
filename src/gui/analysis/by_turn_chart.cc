/*
 * Draws the report's by-turn means against the fixed reference curve. The figures are picked out
 * by table and kind, and their order in the report is their turn, counted from 0. The same
 * selection feeds the plotted means and the spoken description, so the two agree on which figure
 * belongs to which turn. The vertical range is worked out from both curves before the lines are
 * built, and the axes are attached once all the lines exist.
 */
#include "gui/analysis/by_turn_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/figures.h"
#include "analysis/reference.h"
#include "gui/charts/chart_parts.h"
#include "gui/qt_text.h"
#include "report/format.h"

namespace analysis_qt {
namespace {

using gui::qt_text;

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

bool is_by_turn(const report::Figure& figure) {
  return figure.table == analysis::BY_TURN_TABLE && figure.kind == report::FigureKind::mean;
}

// Every turn's value, the player's and the reference's, for a screen reader.
QString spoken_values(const report::Report& report) {
  // The turn moves on only when a figure is used, so the first by-turn figure is paired with the
  // first reference value whatever other figures stand between. Figures beyond the last reference
  // turn are not read out, which also keeps the index in range.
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
    // A turn out of zero still takes its place as an empty value; skipping it would shift every
    // later turn to the left. A sum of 7 out of 2 gives 3.5.
    means.push_back(figure.of != 0 ? std::optional<double>(static_cast<double>(figure.sum) /
                                                           static_cast<double>(figure.of))
                                   : std::nullopt);
  }
  return means;
}

QChartView* new_by_turn_chart(const report::Report& report, QWidget* parent) {
  QChartView* view =
      charts_qt::new_chart_view(QString::fromUtf8(CHART_TITLE), QStringLiteral("by_turn_chart"),
                                MIN_CHART_WIDTH, CHART_HEIGHT, parent);
  QChart* chart = view->chart();

  const std::vector<std::optional<double>> means = mean_shanten_by_turn(report);
  QList<QPointF> reference;
  double top = LEAST_SHANTEN_TOP;
  for (std::size_t turn = 0; turn < analysis::REFERENCE_SHANTEN_BY_TURN.size(); ++turn) {
    reference.append(QPointF(static_cast<double>(turn), analysis::REFERENCE_SHANTEN_BY_TURN[turn]));
    top = std::max(top, analysis::REFERENCE_SHANTEN_BY_TURN[turn]);
  }
  // The player's means can lie above the reference, so they raise the top as well; empty turns
  // have no say.
  for (const std::optional<double>& mean : means) {
    if (mean) top = std::max(top, *mean);
  }

  QPen player_pen{QColor(QString::fromLatin1(PLAYER_COLOR))};
  player_pen.setWidthF(2.0);
  QPen reference_pen{QColor(QString::fromLatin1(REFERENCE_COLOR))};
  reference_pen.setWidthF(1.5);
  reference_pen.setStyle(Qt::DashLine);
  std::vector<QLineSeries*> lines;
  // Each unbroken run of turns becomes a line of its own, which leaves the gaps open. All runs
  // share one name, so only the first passes true.
  bool first = true;
  for (QList<QPointF>& run : charts_qt::runs_of_values(means)) {
    lines.push_back(charts_qt::add_line(*chart, QString::fromUtf8(PLAYER_LINE), player_pen, first,
                                        std::move(run)));
    first = false;
  }
  lines.push_back(charts_qt::add_line(*chart, QString::fromUtf8(REFERENCE_LINE), reference_pen,
                                      true, std::move(reference)));

  // Turns count from 0, so the axis ends at the number of reference turns less one.
  QValueAxis* turns = charts_qt::add_value_axis(
      *chart, QString::fromUtf8(TURN_AXIS_TITLE),
      {0.0, static_cast<double>(analysis::REFERENCE_SHANTEN_BY_TURN.size() - 1), 1.0, "%d"},
      Qt::AlignBottom);
  // Rounded up to a whole step: a top of 4.0 stays 4, while 4.2 gives 5.
  QValueAxis* shanten = charts_qt::add_value_axis(*chart, QString::fromUtf8(SHANTEN_AXIS_TITLE),
                                                  {0.0, std::ceil(top), 1.0, "%d"}, Qt::AlignLeft);
  shanten->setMinorTickCount(1);  // half steps: late turns differ by tenths
  for (QLineSeries* line : lines) charts_qt::attach_axes(*line, *turns, *shanten);

  view->setAccessibleDescription(
      QStringLiteral("打牌後の平均向聴数、括弧内は鳳凰卓平均: %1").arg(spoken_values(report)));
  return view;
}

}  // namespace analysis_qt
