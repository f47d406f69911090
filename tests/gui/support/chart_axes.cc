/*
 * Judges a drawn chart by what it exposes: whether a value axis ticks on multiples of a round
 * step, and which visible texts in the view's scene are elided.
 */
#include "gui/support/chart_axes.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <cmath>

#include "gui/charts/nice_ticks.h"

namespace gui_test {
namespace {

bool whole_steps(double value, double step) {
  // The nearest whole number is compared with a tolerance, since 0.3 / 0.1 gives
  // 2.9999999999999996 in doubles.
  const double steps = value / step;
  return std::abs(steps - std::round(steps)) < 1e-6;
}

bool is_cut(const QString& text) {
  return text.endsWith(QStringLiteral("...")) || text.contains(QChar(0x2026));
}

}  // namespace

bool ticks_at_round_numbers(const QValueAxis& axis) {
  const double step = axis.tickInterval();
  // The step is tested first, so whole_steps never divides by zero. Dynamic ticks lie whole
  // intervals from the anchor, so checking the anchor covers them.
  return axis.tickType() == QValueAxis::TicksDynamic && step > 0.0 &&
         std::abs(charts_qt::nice_step(step) - step) < step * 1e-9 &&
         whole_steps(axis.tickAnchor(), step);
}

std::vector<std::string> cut_texts(const QChartView& view) {
  std::vector<std::string> cut;
  for (const QGraphicsItem* item : view.scene()->items()) {
    QString text;
    if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) {
      text = rich->toPlainText();
    } else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
      text = simple->text();
    }
    if (item->isVisible() && is_cut(text)) cut.push_back(text.toStdString());
  }
  return cut;
}

}  // namespace gui_test
