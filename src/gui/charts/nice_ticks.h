// Ticks of a chart's value axis at round numbers, as a reader takes them in at a glance.
#pragma once

namespace charts_qt {

// The smallest of 1, 2 and 5 times a power of ten that is at least `at_least` (> 0).
double nice_step(double at_least);

// An axis over [low, high] with at most `most_intervals` steps between ticks: the step a
// nice_step, the range widened to whole steps, and as many decimals in the labels as the step
// needs. An empty range is widened around its value first.
struct NiceTicks {
  double min = 0.0;
  double max = 1.0;
  double step = 1.0;
  int decimals = 0;
};
NiceTicks nice_ticks(double low, double high, int most_intervals);

}  // namespace charts_qt
