// How far part of a hand (a suit, the honours, or several of them) is from the regular form
// of four sets and a pair. Shanten ignores how many copies are left (a kind held four times can
// still be waited on), so missing tiles are counted against complete hands with any number of
// copies of a kind.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace replay::detail {

inline constexpr int MAX_MELDS = 4;  // the sets of a complete hand

// Distances keeps its ten numbers six bits each in one word: the lane of m sets and pair flag
// p starts at bit 6 (m + 5p). Numbers stay below 32, so the top bit of a lane is free to guard
// it in word-wide subtractions.
namespace lanes {

inline constexpr int BITS = 6;
inline constexpr std::uint64_t MASK = (1 << BITS) - 1;
inline constexpr std::uint64_t UNREACHED = (1 << (BITS - 1)) - 1;

constexpr int shift(int melds, int pair) {
  return BITS * (melds + (MAX_MELDS + 1) * pair);
}

// A one in the lowest bit of each lane whose (sets, pair) passes `in`.
template <class Test>
constexpr std::uint64_t ones(Test in) {
  std::uint64_t word = 0;
  for (int m = 0; m <= MAX_MELDS; ++m) {
    for (int p = 0; p <= 1; ++p) {
      if (in(m, p)) word |= std::uint64_t{1} << shift(m, p);
    }
  }
  return word;
}

inline constexpr std::uint64_t ALL = ones([](int, int) { return true; });
inline constexpr std::uint64_t NO_SET = ones([](int m, int) { return m == 0; });
inline constexpr std::uint64_t SOME_SET = ALL & ~NO_SET;
inline constexpr std::uint64_t WITHOUT_PAIR = ones([](int, int p) { return p == 0; });
inline constexpr std::uint64_t WITH_PAIR = ALL & ~WITHOUT_PAIR;
// AT_LEAST[i]: the lanes of i sets or more.
inline constexpr auto AT_LEAST = [] {
  std::array<std::uint64_t, MAX_MELDS + 1> at_least{};
  for (int i = 0; i <= MAX_MELDS; ++i) at_least[i] = ones([i](int m, int) { return m >= i; });
  return at_least;
}();

}  // namespace lanes

// For m sets (0-4) and, when p is 1, also the pair: the fewest tiles missing for the part's
// tiles to fill them. Tiles left over stay unused; a set or the pair the part holds nothing of
// misses all of its tiles (3 or 2).
class Distances {
 public:
  constexpr Distances() = default;

  // A part that holds no tile.
  static constexpr Distances nothing_held() {
    std::uint64_t word = 0;
    for (int m = 0; m <= MAX_MELDS; ++m) {
      for (int p = 0; p <= 1; ++p) word |= std::uint64_t(3 * m + 2 * p) << lanes::shift(m, p);
    }
    return Distances(word);
  }

  // Above every distance, to start taking the least from.
  static constexpr Distances unreached() { return Distances(lanes::UNREACHED * lanes::ALL); }

  constexpr int at(int melds, int pair) const {
    return static_cast<int>(word_ >> lanes::shift(melds, pair) & lanes::MASK);
  }

  // The distances with one more set, which holds all but `missing` of its tiles.
  constexpr Distances with_set(int missing) const {
    return Distances(((word_ << lanes::BITS) & lanes::SOME_SET * lanes::MASK) +
                     std::uint64_t(missing) * lanes::SOME_SET + lanes::UNREACHED * lanes::NO_SET);
  }

  // The distances with the pair, which holds all but `missing` of its tiles, added to those
  // without it.
  constexpr Distances with_pair(int missing) const {
    return Distances(((word_ & lanes::WITHOUT_PAIR * lanes::MASK) << lanes::shift(0, 1)) +
                     std::uint64_t(missing) * lanes::WITH_PAIR +
                     lanes::UNREACHED * lanes::WITHOUT_PAIR);
  }

  // Two parts taken together: each number of sets, and the pair, split between them the best
  // way. For each number i of sets that `a` fills, b's distances are moved up i sets and a's
  // for i sets added, once with the pair left to b and once with a holding it. The two are
  // kept apart until the end, so that neither least waits on the other.
  friend constexpr Distances combine(const Distances& a, const Distances& b) {
    Distances pair_in_b = unreached();
    Distances pair_in_a = unreached();
    for (int i = 0; i <= MAX_MELDS; ++i) {
      const std::uint64_t filled = lanes::AT_LEAST[i];
      const std::uint64_t moved_up = (b.word_ << (i * lanes::BITS)) & filled * lanes::MASK;
      pair_in_b = pair_in_b.least(Distances(moved_up + std::uint64_t(a.at(i, 0)) * filled +
                                            lanes::UNREACHED * (lanes::ALL & ~filled)));
      pair_in_a = pair_in_a.least(
          Distances(((moved_up & lanes::WITHOUT_PAIR * lanes::MASK) << lanes::shift(0, 1)) +
                    std::uint64_t(a.at(i, 1)) * (filled & lanes::WITH_PAIR) +
                    lanes::UNREACHED * (lanes::ALL & ~(filled & lanes::WITH_PAIR))));
    }
    return pair_in_b.least(pair_in_a);
  }

  friend constexpr bool operator==(const Distances&, const Distances&) = default;

  // Each distance the least of the two.
  constexpr Distances least(const Distances& other) const {
    // A lane's guard bit stays set in a + guard - b exactly when a >= b, and no lane borrows
    // from the next.
    const std::uint64_t guards = lanes::ALL << (lanes::BITS - 1);
    const std::uint64_t not_less = (((word_ | guards) - other.word_) & guards) >> (lanes::BITS - 1);
    return Distances(word_ ^ ((word_ ^ other.word_) & (not_less * lanes::MASK)));
  }

 private:
  explicit constexpr Distances(std::uint64_t word) : word_(word) {}

  std::uint64_t word_ = 0;
};

// The fewest tiles missing for `melds` sets and the pair from the tiles of two parts.
// The pair in b and the pair in a are two minima apart, which do not wait on each other.
inline int complete_distance(const Distances& a, const Distances& b, int melds) {
  int pair_in_b = a.at(0, 0) + b.at(melds, 1);
  int pair_in_a = a.at(0, 1) + b.at(melds, 0);
  for (int i = 1; i <= melds; ++i) {
    pair_in_b = std::min(pair_in_b, a.at(i, 0) + b.at(melds - i, 1));
    pair_in_a = std::min(pair_in_a, a.at(i, 1) + b.at(melds - i, 0));
  }
  return std::min(pair_in_b, pair_in_a);
}

}  // namespace replay::detail
