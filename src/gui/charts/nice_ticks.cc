/*
 * Chooses round axis ticks by taking the smallest nice step for the range and raising it while the
 * widened range holds too many intervals.
 */
#include "gui/charts/nice_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace charts_qt {
namespace {

// Room for the rounding of a quotient that should be whole.
constexpr double WHOLE_SLACK = 1e-9;

}  // namespace

double nice_step(double at_least) {
  double power = std::pow(10.0, std::floor(std::log10(at_least)));
  while (true) {
    for (const double factor : {1.0, 2.0, 5.0}) {
      if (factor * power >= at_least * (1.0 - WHOLE_SLACK)) return factor * power;
    }
    power *= 10.0;
  }
}

NiceTicks nice_ticks(double low, double high, int most_intervals) {
  if (high < low) std::swap(low, high);
  if (high - low <= 0.0) {
    // A flat 100 becomes 95 to 105, a flat 0 becomes -0.5 to 0.5.
    const double half = std::max(std::abs(low) * 0.05, 0.5);
    low -= half;
    high += half;
  }
  NiceTicks ticks;
  ticks.step = nice_step((high - low) / std::max(most_intervals, 1));
  while (true) {
    ticks.min = std::floor(low / ticks.step + WHOLE_SLACK) * ticks.step;
    ticks.max = std::ceil(high / ticks.step - WHOLE_SLACK) * ticks.step;
    if ((ticks.max - ticks.min) / ticks.step <= most_intervals + WHOLE_SLACK) break;
    // Widening can add an interval: 0.9 to 5.1 in 5 starts at step 1, spans 0 to 6 and so moves on
    // to step 2. The factor must exceed WHOLE_SLACK, or the same step would come back.
    ticks.step = nice_step(ticks.step * (1.0 + 1e-6));
  }
  // A step of 0.05 gives 2 decimals, 20 gives 0.
  ticks.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(ticks.step) + WHOLE_SLACK)));
  return ticks;
}

}  // namespace charts_qt
