// The random numbers of the bootstrap: SplitMix64, and the pick of a game
// from one of its outputs. Both are fixed so that an interval reads the same
// on every system and in every build.
#pragma once

#include <cstdint>
#include <span>

#if defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_ARM64))
#include <intrin.h>
#endif

namespace estimates {

class SplitMix64 {
 public:
  static constexpr std::uint64_t GAMMA = 0x9E3779B97F4A7C15;

  explicit constexpr SplitMix64(std::uint64_t state) : state_(state) {}

  // The generator after `outputs` outputs of one seeded with `seed`: the
  // state only ever grows by GAMMA, so any stretch of outputs can be started
  // directly.
  static constexpr SplitMix64 skipped(std::uint64_t seed, std::uint64_t outputs) {
    return SplitMix64(seed + outputs * GAMMA);
  }

  constexpr std::uint64_t next() {
    state_ += GAMMA;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// Outputs 1 to out.size() of SplitMix64::skipped(seed, skipped), as next()
// gives them, made many at a time where the processor has wide integer
// products.
void splitmix_outputs(std::uint64_t seed, std::uint64_t skipped, std::span<std::uint64_t> out);

// The high half of the 128-bit product a·b, from four 32-bit products.
constexpr std::uint64_t mul_high_portable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_lo = a & 0xFFFFFFFF, a_hi = a >> 32;
  const std::uint64_t b_lo = b & 0xFFFFFFFF, b_hi = b >> 32;
  const std::uint64_t lo_lo = a_lo * b_lo;
  const std::uint64_t hi_lo = a_hi * b_lo;
  const std::uint64_t lo_hi = a_lo * b_hi;
  const std::uint64_t hi_hi = a_hi * b_hi;
  const std::uint64_t middle = (lo_lo >> 32) + (hi_lo & 0xFFFFFFFF) + lo_hi;
  return hi_hi + (hi_lo >> 32) + (middle >> 32);
}

inline std::uint64_t mul_high(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  return static_cast<std::uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
#elif defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_ARM64))
  return __umulh(a, b);
#else
  return mul_high_portable(a, b);
#endif
}

// The game, counting from 0, that output `x` picks among `count`: ⌊x·count / 2^64⌋.
inline std::uint64_t pick(std::uint64_t x, std::uint64_t count) {
  return mul_high(x, count);
}

}  // namespace estimates
