#include "reference_measures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace replay_test::reference {
namespace {

using replay::KIND_COUNT;
using replay::TileCounts;

constexpr std::array<int, 13> ORPHANS = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};

// The lowest kind held, from `from` up.
int lowest_held(const TileCounts& hand, int from = 0) {
  for (int k = from; k < KIND_COUNT; ++k) {
    if (hand[k] > 0) return k;
  }
  return KIND_COUNT;
}

// Kinds k + 1 and k + 2 exist in k's suit.
bool starts_run(int k, int length) {
  return k < replay::FIRST_HONOUR && k % replay::SUIT_LENGTH + length <= replay::SUIT_LENGTH;
}

// What one set or the pair of a complete hand holds: tiles of the kind k and kinds above it.
struct Held {
  int tiles;
  std::array<int, 3> above_k;
};
constexpr Held UNUSED = {1, {0}};
constexpr Held IN_SET[] = {{1, {0}},    {2, {0, 0}}, {3, {0, 0, 0}},
                           {2, {0, 1}}, {2, {0, 2}}, {3, {0, 1, 2}}};
constexpr Held IN_PAIR[] = {{1, {0}}, {2, {0, 0}}};

// Every tile of the hand is left unused or is one of the tiles that one set or the pair of a
// complete hand holds. Going up from the lowest kind held, its tile takes each role in turn:
// unused; in a set with kinds at most two above it (one to three copies of a triplet, or of a
// run: that kind alone, with the next, with the one after, with both); or in the pair (one or
// two copies). Each set or the pair misses what it does not hold, all of it when it holds
// nothing. Results are kept per remaining hand, which keeps the search short: tiles were only
// ever taken from the lowest kind held and the two above it, so that kind, its count and the
// counts of the next two name the rest of the hand.
class RegularSearch {
 public:
  explicit RegularSearch(const TileCounts& hand) : rest_(hand) {}

  // The rest of the hand holds nothing below `from`.
  int fewest_missing(int from, int melds_left, int pair_left) {
    const int k = lowest_held(rest_, from);
    if (k == KIND_COUNT) return 3 * melds_left + 2 * pair_left;
    const auto count = [this](int kind) { return kind < KIND_COUNT ? rest_[kind] : 0; };
    const int key =
        ((((k * 5 + count(k)) * 5 + count(k + 1)) * 5 + count(k + 2)) * 5 + melds_left) * 2 +
        pair_left;
    if (known_[key] >= 0) return known_[key];

    int best = after(k, UNUSED, 0, melds_left, pair_left);
    if (melds_left > 0) {
      for (const Held& held : IN_SET) {
        best = std::min(best, after(k, held, 3, melds_left - 1, pair_left));
      }
    }
    if (pair_left > 0) {
      for (const Held& held : IN_PAIR) best = std::min(best, after(k, held, 2, melds_left, 0));
    }
    known_[key] = static_cast<std::int8_t>(best);
    return best;
  }

 private:
  // `held` taken out of the hand for a group of `size` tiles (0: left unused): what that group
  // misses and the best for the rest; a large number when the hand lacks those tiles.
  int after(int k, const Held& held, int size, int melds_left, int pair_left) {
    int taken = 0;
    while (taken < held.tiles) {
      const int step = held.above_k[taken];
      if ((step > 0 && !starts_run(k, step + 1)) || rest_[k + step] == 0) break;
      --rest_[k + step];
      ++taken;
    }
    const int missing = size == 0 ? 0 : size - held.tiles;
    const int result =
        taken == held.tiles ? missing + fewest_missing(k, melds_left, pair_left) : 100;
    for (int i = 0; i < taken; ++i) ++rest_[k + held.above_k[i]];
    return result;
  }

  TileCounts rest_;
  // Results by lowest kind, its count and the next two's (at most four copies), sets and pair
  // left.
  std::vector<std::int8_t> known_ = std::vector<std::int8_t>(KIND_COUNT * 5 * 5 * 5 * 5 * 2, -1);
};

// The hand, all of its tiles, splits into `melds_left` sets and `pair_left` pairs.
bool splits(TileCounts& rest, int melds_left, int pair_left) {
  const int k = lowest_held(rest);
  if (k == KIND_COUNT) return melds_left == 0 && pair_left == 0;
  bool found = false;
  if (pair_left > 0 && rest[k] >= 2) {
    rest[k] -= 2;
    found = splits(rest, melds_left, pair_left - 1);
    rest[k] += 2;
  }
  if (!found && melds_left > 0 && rest[k] >= 3) {
    rest[k] -= 3;
    found = splits(rest, melds_left - 1, pair_left);
    rest[k] += 3;
  }
  if (!found && melds_left > 0 && starts_run(k, 3) && rest[k + 1] > 0 && rest[k + 2] > 0) {
    --rest[k], --rest[k + 1], --rest[k + 2];
    found = splits(rest, melds_left - 1, pair_left);
    ++rest[k], ++rest[k + 1], ++rest[k + 2];
  }
  return found;
}

}  // namespace

int regular_shanten(const TileCounts& hand, int calls) {
  return RegularSearch(hand).fewest_missing(0, 4 - calls, 1) - 1;
}

// The seven kinds the hand holds most of, up to two copies each, make the nearest seven pairs.
int seven_pairs_shanten(const TileCounts& hand) {
  std::array<int, KIND_COUNT> useful{};
  std::transform(hand.begin(), hand.end(), useful.begin(),
                 [](std::uint8_t n) { return std::min<int>(n, 2); });
  std::sort(useful.begin(), useful.end(), std::greater<>());
  int held = 0;
  for (int i = 0; i < 7; ++i) held += useful[i];
  return 14 - held - 1;
}

// The nearest of the thirteen complete hands, one per orphan held twice.
int thirteen_orphans_shanten(const TileCounts& hand) {
  int best = 14;
  for (const int twice : ORPHANS) {
    int missing = 0;
    for (const int k : ORPHANS) missing += std::max(0, (k == twice ? 2 : 1) - hand[k]);
    best = std::min(best, missing);
  }
  return best - 1;
}

bool is_complete(const TileCounts& hand, int calls) {
  int tiles = 0;
  for (const std::uint8_t n : hand) tiles += n;
  if (tiles != 14 - 3 * calls) return false;
  TileCounts rest = hand;
  if (splits(rest, 4 - calls, 1)) return true;
  if (calls != 0) return false;
  // Seven kinds held twice are all of the 14 tiles.
  const bool seven_pairs = std::count(hand.begin(), hand.end(), 2) == 7;
  int orphan_tiles = 0;
  bool every_orphan = true;
  for (const int k : ORPHANS) {
    orphan_tiles += hand[k];
    every_orphan = every_orphan && hand[k] >= 1;
  }
  return seven_pairs || (every_orphan && orphan_tiles == 14);
}

std::uint64_t waits(const TileCounts& hand, int calls) {
  std::uint64_t found = 0;
  for (int k = 0; k < KIND_COUNT; ++k) {
    TileCounts more = hand;
    ++more[k];
    if (is_complete(more, calls)) found |= replay::kind_bit(k);
  }
  return found;
}

}  // namespace replay_test::reference
