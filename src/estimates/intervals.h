// The 95 % intervals of the reports: the Wilson score interval of a share and the normal
// interval of a mean.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace estimates {

// The normal quantile of two-sided 95 % intervals.
inline constexpr double Z95 = 1.959964;

struct Interval {
  double low = 0.0;
  double high = 0.0;
};

// The Wilson score interval of `count` out of `n`, without continuity correction, its ends
// clamped to [0, 1]: (p + z²/2n ∓ z·√(p(1-p)/n + z²/4n²)) / (1 + z²/n) with p = count/n and z
// = Z95. None without anything counted from (n of 0 or less) and for a count outside 0 to n,
// which only damaged input can give.
[[nodiscard]] std::optional<Interval> wilson_interval(std::int64_t count, std::int64_t n);

struct Mean {
  double value = 0.0;
  std::optional<Interval> interval;  // from two values on
};

// The mean of `values` and x̄ ∓ Z95·s/√n with the sample deviation s; none without values.
[[nodiscard]] std::optional<Mean> mean_interval(std::span<const double> values);

}  // namespace estimates
