/*
 * Computes both intervals in closed form, with an empty optional wherever the sample size would
 * leave a division by zero.
 */
#include "estimates/intervals.h"

#include <algorithm>
#include <cmath>

namespace estimates {

std::optional<Interval> wilson_interval(std::int64_t count, std::int64_t n) {
  if (n <= 0 || count < 0 || count > n) return std::nullopt;
  const double size = static_cast<double>(n);
  const double p = static_cast<double>(count) / size;
  const double z2 = Z95 * Z95;
  const double center = p + z2 / (2.0 * size);
  // The second term keeps the width above zero when p is 0 or 1: 0 of 10 gives 0 to about 0.28.
  const double half = Z95 * std::sqrt(p * (1.0 - p) / size + z2 / (4.0 * size * size));
  const double scale = 1.0 + z2 / size;
  // Rounding can push an end slightly past 0 or 1, hence the clamp.
  return Interval{std::clamp((center - half) / scale, 0.0, 1.0),
                  std::clamp((center + half) / scale, 0.0, 1.0)};
}

std::optional<Mean> mean_interval(std::span<const double> values) {
  if (values.empty()) return std::nullopt;
  const double n = static_cast<double>(values.size());
  double sum = 0.0;
  for (const double x : values) sum += x;
  const double mean = sum / n;
  // A single value has no deviation: n - 1 would be 0 below.
  if (values.size() < 2) return Mean{mean, std::nullopt};
  double squares = 0.0;
  for (const double x : values) squares += (x - mean) * (x - mean);
  const double s = std::sqrt(squares / (n - 1.0));
  const double half = Z95 * s / std::sqrt(n);
  return Mean{mean, Interval{mean - half, mean + half}};
}

}  // namespace estimates
