// The 95 % interval of a share: the Wilson score interval.
#pragma once

#include <cstdint>
#include <optional>

namespace report {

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
std::optional<Interval> wilson_interval(std::int64_t count, std::int64_t n);

}  // namespace report
