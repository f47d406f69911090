// The value axes' ticks at round numbers, whatever the range of the values drawn.
#include "gui/charts/nice_ticks.h"

#include <gtest/gtest.h>

namespace charts_qt {
namespace {

TEST(NiceTicks, AStepIsOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double at_least, step;
  };
  for (const Case c : {Case{1.0, 1.0}, Case{1.2, 2.0}, Case{3.0, 5.0}, Case{7.0, 10.0},
                       Case{0.03, 0.05}, Case{0.1, 0.1}, Case{250.0, 500.0}}) {
    EXPECT_DOUBLE_EQ(nice_step(c.at_least), c.step) << c.at_least;
  }
}

TEST(NiceTicks, TheRangeIsWidenedToWholeRoundSteps) {
  struct Case {
    const char* name;
    double low, high;
    NiceTicks expected;
  };
  // From -2.3 to 7.1 a step of 2 would need -4 to 8, six steps where five are allowed, so the step
  // grows to 5 and the range to -5 to 10. Equal bounds still get a range with some width, so the
  // step is not zero.
  const Case cases[] = {
      {"running points from -283 to 1023", -283.0, 1023.0, {-500.0, 1500.0, 500.0, 0}},
      {"a rate from 1378 to 1978", 1378.0, 1978.0, {1200.0, 2000.0, 200.0, 0}},
      {"a stable rank from -2.3 to 7.1", -2.3, 7.1, {-5.0, 10.0, 5.0, 0}},
      {"rates up to 0.44", 0.0, 0.44, {0.0, 0.5, 0.1, 1}},
      {"tenths of a shanten", 2.31, 2.87, {2.2, 3.0, 0.2, 1}},
      {"hundredths", 0.211, 0.2345, {0.21, 0.235, 0.005, 3}},
      {"below zero only", -376.0, -17.0, {-400.0, 0.0, 100.0, 0}},
      {"bounds given the wrong way round", 1023.0, -283.0, {-500.0, 1500.0, 500.0, 0}},
      {"a single value", 1500.0, 1500.0, {1400.0, 1600.0, 50.0, 0}},
      {"a single zero", 0.0, 0.0, {-0.5, 0.5, 0.5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NiceTicks ticks = nice_ticks(c.low, c.high, 5);
    EXPECT_NEAR(ticks.min, c.expected.min, 1e-9);
    EXPECT_NEAR(ticks.max, c.expected.max, 1e-9);
    EXPECT_NEAR(ticks.step, c.expected.step, 1e-12);
    EXPECT_EQ(ticks.decimals, c.expected.decimals);
    // One case passes its bounds reversed, so they are ordered here before the ticks are checked
    // to enclose them.
    EXPECT_LE(ticks.min, std::min(c.low, c.high));
    EXPECT_GE(ticks.max, std::max(c.low, c.high));
    // The 5 passed above limits the steps, not the tick marks; the small allowance absorbs
    // rounding in the division.
    EXPECT_LE((ticks.max - ticks.min) / ticks.step, 5.0 + 1e-9);
  }
}

}  // namespace
}  // namespace charts_qt
