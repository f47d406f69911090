/*
 * Checks two estimates against tables of worked results: the interval of a share and the interval
 * around a mean. The rows also say whether a result exists, and the loops compare that before
 * reading any number, since an empty optional must not be dereferenced.
 */
#include "estimates/intervals.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The expected ends are written to nine decimals, so their own rounding, up to 5e-10, fits inside
// this tolerance.
constexpr double CLOSE = 1e-9;

// The Wilson score interval: its ends clamped to [0, 1], none without anything counted from
// or for a count that is not a share of it.
TEST(WilsonInterval, EndsAndTheirEdges) {
  struct Case {
    const char* name;
    std::int64_t count, n;
    std::optional<estimates::Interval> ends;
  };
  const Case cases[] = {
      {"21 of 100", 21, 100, estimates::Interval{0.141656540, 0.299799689}},
      {"half of 1000, symmetric", 500, 1000, estimates::Interval{0.469069600, 0.530930400}},
      {"none of 10", 0, 10, estimates::Interval{0.0, 0.277532803}},
      {"all of 10", 10, 10, estimates::Interval{0.722467197, 1.0}},
      {"one of one", 1, 1, estimates::Interval{0.206549312, 1.0}},
      {"nothing counted from", 0, 0, std::nullopt},
      {"a negative base", 1, -3, std::nullopt},
      {"more than the base", 5, 4, std::nullopt},
      {"a negative count", -1, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<estimates::Interval> got = estimates::wilson_interval(c.count, c.n);
    ASSERT_EQ(got.has_value(), c.ends.has_value()) << c.name;
    if (!got) continue;
    EXPECT_NEAR(got->low, c.ends->low, CLOSE) << c.name;
    EXPECT_NEAR(got->high, c.ends->high, CLOSE) << c.name;
  }
}

// The mean with Z95 sample deviations of the mean either side; the interval needs two values.
TEST(MeanInterval, SampleDeviationAndItsEdges) {
  struct Case {
    const char* name;
    std::vector<double> values;
    std::optional<double> mean;
    std::optional<estimates::Interval> ends;
  };
  // For 1, 2, 3, 4 the squared deviations sum to 5; the root of 5 / 3 is 1.291, halved (the root
  // of 4) 0.6455, and times about 1.96 it is the 1.265 either side of 2.5.
  const Case cases[] = {
      {"placements", {1, 2, 3, 4}, 2.5, estimates::Interval{1.234848678, 3.765151322}},
      {"points", {12.5, -30.2, 45.0}, 9.1, estimates::Interval{-33.577887938, 51.777887938}},
      {"no spread", {2, 2}, 2.0, estimates::Interval{2.0, 2.0}},
      {"one value", {-0.001}, -0.001, std::nullopt},
      {"no value", {}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<estimates::Mean> got = estimates::mean_interval(c.values);
    ASSERT_EQ(got.has_value(), c.mean.has_value()) << c.name;
    if (!got) continue;
    EXPECT_NEAR(got->value, *c.mean, CLOSE) << c.name;
    ASSERT_EQ(got->interval.has_value(), c.ends.has_value()) << c.name;
    // One value has a mean but no interval: its sample deviation would divide by n - 1 = 0.
    if (!c.ends) continue;
    EXPECT_NEAR(got->interval->low, c.ends->low, CLOSE) << c.name;
    EXPECT_NEAR(got->interval->high, c.ends->high, CLOSE) << c.name;
  }
}

}  // namespace
