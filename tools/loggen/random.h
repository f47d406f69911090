// The generator's own random numbers: the same seed gives the same sequence on every
// platform and standard library, which std::*_distribution does not promise.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace loggen {

// One step of splitmix64; also spreads a seed over the generator's state.
std::uint64_t splitmix64(std::uint64_t& state);

// A well-mixed 64-bit value from two, e.g. a run's seed and a game's index.
std::uint64_t mix_seed(std::uint64_t a, std::uint64_t b);

// xoshiro256**.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);

  std::uint64_t next();
  int below(int bound);            // uniform in [0, bound), bound > 0
  int between(int low, int high);  // uniform in [low, high]
  bool chance(double probability);
  // An index drawn in proportion to the non-negative weights (at least one positive).
  int weighted(std::span<const int> weights);
  int weighted(std::initializer_list<int> weights) {
    return weighted(std::span<const int>(weights.begin(), weights.size()));
  }

  template <typename T>
  const T& pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return pick(std::span<const T>(items));
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(below(static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t state_[4];
};

}  // namespace loggen
