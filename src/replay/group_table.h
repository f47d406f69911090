// The distances (distances.h) of every way to hold one group of kinds within a hand of at
// most 14 tiles: a number suit, whose runs count, or the honours, which have none. A hand's
// distance is then the best sharing of its sets and pair among its four groups.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "replay/distances.h"

namespace replay::detail {

inline constexpr int MAX_HAND_TILES = 14;  // the most tiles one group can hold
inline constexpr int MAX_COPIES = 4;       // the most copies of a kind a table way holds

// Tiles of the kinds a, a + 1 and a + 2 that one set, or the pair, of a complete hand can hold
// when a is the lowest kind it holds. A single tile may also be one that nothing uses.
struct Shape {
  std::array<std::uint8_t, 3> take;
  bool pair_too;  // the pair can hold them as well as a set
};
inline constexpr Shape SHAPES[] = {
    {{1, 0, 0}, true},  {{2, 0, 0}, true},  {{3, 0, 0}, false},  // a triplet, or the pair
    {{1, 1, 0}, false}, {{1, 0, 1}, false}, {{1, 1, 1}, false},  // a run
};

constexpr int tiles_of(const Shape& shape) {
  return shape.take[0] + shape.take[1] + shape.take[2];
}
constexpr bool is_run(const Shape& shape) {
  return shape.take[1] + shape.take[2] > 0;
}

// `best` improved by the roles the tiles of `shape` can take on top of a group whose distances
// without them are `rest`.
constexpr Distances improved(const Distances& best, const Distances& rest, const Shape& shape) {
  const int held = tiles_of(shape);
  Distances better = best.least(rest.with_set(3 - held));
  if (shape.pair_too) better = better.least(rest.with_pair(2 - held));
  if (held == 1) better = better.least(rest);
  return better;
}

// The ways to hold a group of `Kinds` kinds with up to four copies each and 14 tiles in all
// (405,350 for a suit, 43,130 for the honours) are ranked densely, so that the table has no
// holes, and by number of tiles first: the few ways of holding a handful of tiles, which most
// hands do, share a small part of the table that stays in the cache. A group's distances take
// few values (110 for a suit, 55 for the honours): the table holds a byte per way, which names
// one of them, so that it stays in the cache as a whole.
template <int Kinds, bool Runs>
class GroupTable {
 public:
  // Copies held of each kind, and two kinds past the last that are never held: a shape or a
  // rank term may look two kinds up without a bounds check.
  using Held = std::array<std::uint8_t, Kinds + 2>;

  GroupTable() {
    // exactly[j][s]: the ways to hold j kinds with s tiles.
    std::array<std::array<std::uint32_t, MAX_HAND_TILES + 1>, Kinds + 1> exactly{};
    exactly[0][0] = 1;
    for (int j = 1; j <= Kinds; ++j) {
      for (int s = 0; s <= MAX_HAND_TILES; ++s) {
        for (int v = 0; v <= std::min(MAX_COPIES, s); ++v) exactly[j][s] += exactly[j - 1][s - v];
      }
    }
    for (int s = 0; s < MAX_HAND_TILES; ++s) first_[s + 1] = first_[s] + exactly[Kinds][s];
    // Among the ways with as many tiles, a way ranks after those that agree on the kinds below
    // j and hold fewer of j.
    for (int j = 0; j < Kinds; ++j) {
      for (int from_j = 0; from_j <= MAX_HAND_TILES; ++from_j) {
        std::uint32_t before = 0;
        for (int v = 0; v <= MAX_COPIES; ++v) {
          offsets_[j][from_j][v] = before;
          if (v <= from_j) before += exactly[Kinds - 1 - j][from_j - v];
        }
      }
    }
    codes_.resize(first_[MAX_HAND_TILES] + exactly[Kinds][MAX_HAND_TILES]);
    set_entry(0, Distances::nothing_held());
    // In rank order, the lowest held kind's tile takes each role of SHAPES in turn; the rest
    // of the group, which holds fewer tiles, ranks earlier and is in the table already. It
    // differs from the group only in the three kinds from the lowest one up, whose terms of the
    // rank are the only ones to work out again.
    Held held{};
    int total = 0;
    for (std::size_t at = 1; advance(held, total); ++at) {
      if constexpr (Runs) {
        // A suit read backwards, 9 as 1, is just as far from complete; when that way ranks
        // earlier, its entry is in the table already.
        if (backwards_ranks_earlier(held)) {
          Held backwards{};
          std::reverse_copy(held.begin(), held.begin() + Kinds, backwards.begin());
          codes_[at] = codes_[index(backwards.data(), total)];
          continue;
        }
      }
      const int k = lowest(held);
      const std::size_t others =
          at - first_[total] - near_terms(k, total, held[k], held[k + 1], held[k + 2]);
      Distances best = Distances::unreached();
      for (const Shape& shape : SHAPES) {
        if (!fits(held, k, shape)) continue;
        const int rest_total = total - tiles_of(shape);
        const std::size_t rest =
            first_[rest_total] + others +
            near_terms(k, rest_total, held[k] - shape.take[0], held[k + 1] - shape.take[1],
                       held[k + 2] - shape.take[2]);
        best = improved(best, entry(rest), shape);
      }
      set_entry(at, best);
    }
  }

  // Any counts of the group's kinds. A kind held five times (a hand and a fifth copy of a
  // held quad, when waits are looked for) or a group of more than 14 tiles is taken apart
  // around that kind until the rest is in the table.
  Distances distances(const std::uint8_t* counts) const {
    int total = 0;
    bool within = true;
    for (int j = 0; j < Kinds; ++j) {
      total += counts[j];
      within &= counts[j] <= MAX_COPIES;
    }
    if (within && total <= MAX_HAND_TILES) [[likely]] {
      return entry(index(counts, total));
    }
    return crowded_distances(counts);
  }

  std::size_t bytes() const {
    return sizeof(*this) + codes_.size() + values_.size() * sizeof(Distances);
  }

 private:
  Distances entry(std::size_t at) const { return values_[codes_[at]]; }

  void set_entry(std::size_t at, const Distances& distances) {
    const auto code = static_cast<std::size_t>(
        std::find(values_.begin(), values_.end(), distances) - values_.begin());
    if (code == values_.size()) {
      if (code == MAX_VALUES) throw std::length_error("too many distances for a byte");
      values_.push_back(distances);
    }
    codes_[at] = static_cast<std::uint8_t>(code);
  }

  // distances() of a group outside the table, apart from the lookup that nearly every hand
  // takes, so that the lookup stays small enough to be inlined.
  Distances crowded_distances(const std::uint8_t* counts) const {
    Held held{};
    std::copy_n(counts, Kinds, held.begin());
    const auto crowded =
        std::find_if(held.begin(), held.end(), [](std::uint8_t n) { return n > MAX_COPIES; });
    const int k = crowded != held.end() ? static_cast<int>(crowded - held.begin()) : lowest(held);
    // Each role of a tile of k: in a shape whose lowest kind is k or one of the two below.
    Distances best = Distances::unreached();
    for (int low = std::max(0, k - 2); low <= k; ++low) {
      for (const Shape& shape : SHAPES) {
        if (shape.take[k - low] == 0 || !fits(held, low, shape)) continue;
        best = improved(best, distances(without(held, low, shape).data()), shape);
      }
    }
    return best;
  }

  // The lowest kind a group that holds a tile holds.
  static int lowest(const Held& held) {
    int k = 0;
    while (held[k] == 0) ++k;
    return k;
  }

  // The group read backwards is the lesser of the two, kind by kind from the lowest; a loop
  // over the mirrored pairs, which the compiler keeps inline where comparing whole arrays
  // calls memcmp for every way of the table.
  static bool backwards_ranks_earlier(const Held& held) {
    for (int low = 0, high = Kinds - 1; low < high; ++low, --high) {
      if (held[low] != held[high]) return held[high] < held[low];
    }
    return false;
  }

  // `held` has the tiles of `shape` with its lowest kind at `low`.
  static bool fits(const Held& held, int low, const Shape& shape) {
    return (Runs || !is_run(shape)) && held[low] >= shape.take[0] &&
           held[low + 1] >= shape.take[1] && held[low + 2] >= shape.take[2];
  }

  static Held without(Held held, int low, const Shape& shape) {
    for (int d = 0; d < 3; ++d) held[low + d] -= shape.take[d];
    return held;
  }

  // The next way to hold the group in rank order; false after the last.
  static bool advance(Held& held, int& total) {
    int above = held[Kinds - 1];
    for (int j = Kinds - 2; j >= 0; --j) {
      if (held[j] < MAX_COPIES && above > 0) {
        ++held[j];
        fill_from_top(held, j + 1, above - 1);
        return true;
      }
      above += held[j];
    }
    if (total == MAX_HAND_TILES) return false;
    fill_from_top(held, 0, ++total);
    return true;
  }

  // `tiles` tiles spread over the kinds from `first` up so that they rank first among such
  // ways: as many as can be in the highest kinds.
  static void fill_from_top(Held& held, int first, int tiles) {
    for (int j = Kinds - 1; j >= first; --j) {
      held[j] = static_cast<std::uint8_t>(std::min(MAX_COPIES, tiles));
      tiles -= held[j];
    }
  }

  std::size_t index(const std::uint8_t* counts, int total) const {
    std::size_t at = first_[total];
    int from_j = total;
    for (int j = 0; j < Kinds; ++j) {
      at += offsets_[j][from_j][counts[j]];
      from_j -= counts[j];
    }
    return at;
  }

  // The terms of kinds k to k + 2 in the rank of a way that holds no kind below k, `total`
  // tiles in all and n0, n1 and n2 of those three kinds.
  std::size_t near_terms(int k, int total, int n0, int n1, int n2) const {
    return offsets_[k][total][n0] + offsets_[k + 1][total - n0][n1] +
           offsets_[k + 2][total - n0 - n1][n2];
  }

  // first_[s]: the ways to hold fewer than s tiles, which rank first.
  std::array<std::uint32_t, MAX_HAND_TILES + 1> first_{};
  // offsets_[j][s][v]: how many of the ways that agree on the kinds below j, and hold s tiles
  // of kind j and above, hold fewer than v of kind j.
  std::array<std::array<std::array<std::uint32_t, MAX_COPIES + 1>, MAX_HAND_TILES + 1>, Kinds + 2>
      offsets_{};
  static constexpr std::size_t MAX_VALUES = 256;  // what a byte names
  std::vector<std::uint8_t> codes_;               // a way's distances: values_[code]
  std::vector<Distances> values_;
};

using SuitTable = GroupTable<9, true>;
using HonourTable = GroupTable<7, false>;

}  // namespace replay::detail
