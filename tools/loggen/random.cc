/*
 * Produces random numbers with integer state and fixed arithmetic. A seed is spread over four
 * words, next() advances them, and the other draws are built on next(). Adding, removing or
 * reordering draws in a caller changes what it gets afterwards.
 */
#include "loggen/random.h"

#include <numeric>

namespace loggen {
namespace {

// `k` must be 1 to 63, since a shift by 64 is undefined.
std::uint64_t rotate_left(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t mix_seed(std::uint64_t a, std::uint64_t b) {
  std::uint64_t state = a;
  const std::uint64_t first = splitmix64(state);
  // `a` is mixed before `b` joins, so swapping the two generally gives another value.
  state = first ^ b;
  return splitmix64(state);
}

Rng::Rng(std::uint64_t seed) {
  // Each call advances `seed`, so the words differ and cannot all be zero, a state xoshiro never
  // leaves.
  for (auto& word : state_) word = splitmix64(seed);
}

std::uint64_t Rng::next() {
  const std::uint64_t result = rotate_left(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotate_left(state_[3], 45);
  return result;
}

int Rng::below(int bound) {
  // Multiply and shift, rejecting the few products that would favour some values
  // (Lemire's method); 64-bit arithmetic only, so every platform gets the same numbers.
  const auto range = static_cast<std::uint32_t>(bound);
  std::uint64_t product = (next() >> 32) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;  // 2^32 mod range
    // For a range of 6 the threshold is 4: a draw of 2^31 gives the product 3 * 2^32, whose low
    // half 0 is rejected.
    while (low < threshold) {
      product = (next() >> 32) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

int Rng::between(int low, int high) {
  return low + below(high - low + 1);
}

bool Rng::chance(double probability) {
  // 53 random bits give an exactly representable fraction in [0, 1).
  const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
  return unit < probability;
}

int Rng::weighted(std::span<const int> weights) {
  int roll = below(std::accumulate(weights.begin(), weights.end(), 0));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Weights {2, 0, 3} with roll 2 leave 0 after the first, skip the zero weight and give index
    // 2.
    if (roll < weights[i]) return static_cast<int>(i);
    roll -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

}  // namespace loggen
