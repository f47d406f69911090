#include "estimates/splitmix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace {

// Any seed will do; this one is the bootstrap's.
constexpr std::uint64_t SEED = 0x4841494E45524941;

// The generator is the published SplitMix64.
TEST(SplitMix64, KnownOutputs) {
  estimates::SplitMix64 zero(0);
  EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFu);
  estimates::SplitMix64 seeded(SEED);
  EXPECT_EQ(seeded.next(), 0xEC69CD1B5583B242u);
  EXPECT_EQ(seeded.next(), 0xF2EBF84155E80A1Eu);
}

// Starting a resample's stretch directly gives the outputs of stepping there.
TEST(SplitMix64, SkippingEqualsStepping) {
  estimates::SplitMix64 stepped(SEED);
  for (int i = 0; i < 1000; ++i) stepped.next();
  estimates::SplitMix64 skipped = estimates::SplitMix64::skipped(SEED, 1000);
  EXPECT_EQ(skipped.next(), stepped.next());
}

// Outputs made many at a time are those of stepping, from any start and in
// stretches of any length, the wide loop's remainders included.
TEST(SplitMix64, OutputsInStretchesEqualStepping) {
  const std::uint64_t skips[] = {0, 1, 12345, (std::uint64_t{1} << 40) + 3};
  const std::size_t lengths[] = {0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 33, 511, 512, 513, 1000};
  for (const std::uint64_t skipped : skips) {
    for (const std::size_t length : lengths) {
      std::vector<std::uint64_t> made(length + 1, 0);
      estimates::splitmix_outputs(SEED, skipped, std::span(made).first(length));
      estimates::SplitMix64 stepped = estimates::SplitMix64::skipped(SEED, skipped);
      for (std::size_t i = 0; i < length; ++i) {
        ASSERT_EQ(made[i], stepped.next()) << skipped << " " << length << " " << i;
      }
      EXPECT_EQ(made[length], 0u) << "written past the stretch";
    }
  }
}

// The high half of the 128-bit product, by the compiler's wide type or
// intrinsic where there is one and by 32-bit pieces elsewhere.
TEST(Pick, HighHalfOfTheProduct) {
  const std::uint64_t max = ~std::uint64_t{0};
  struct Case {
    std::uint64_t a, b, high;
  };
  const Case cases[] = {
      {0, max, 0},
      {max, max, max - 1},
      {max, 4, 3},
      {std::uint64_t{1} << 63, 3, 1},
      {0xEC69CD1B5583B242, 4, 3},
      {0x43ACF3BAA0652242, 3, 0},
      {0x9C766F2263C3B044, 50000, 30559},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(estimates::mul_high(c.a, c.b), c.high);
    EXPECT_EQ(estimates::mul_high_portable(c.a, c.b), c.high);
  }
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = random(), b = random() >> (random() % 64);
    ASSERT_EQ(estimates::mul_high_portable(a, b), estimates::mul_high(a, b)) << a << " " << b;
  }
}

}  // namespace
