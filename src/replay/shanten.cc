#include "replay/shanten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "replay/group_table.h"

namespace replay {
namespace {

using detail::Distances;

constexpr int SEVEN_PAIRS = 7;
constexpr std::array<int, 13> ORPHANS = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};

const detail::SuitTable& suit_table() {
  static const detail::SuitTable table;
  return table;
}

const detail::HonourTable& honour_table() {
  static const detail::HonourTable table;
  return table;
}

int melds_wanted(int calls) {
  assert(calls >= 0 && calls <= detail::MAX_MELDS);
  return detail::MAX_MELDS - calls;
}

// The distances of the three suits and the honours, in kind order.
std::array<Distances, 4> group_distances(const TileCounts& hand) {
  const detail::SuitTable& suits = suit_table();
  return {suits.distances(&hand[0]), suits.distances(&hand[SUIT_LENGTH]),
          suits.distances(&hand[2 * SUIT_LENGTH]), honour_table().distances(&hand[FIRST_HONOUR])};
}

// The kinds of one group that could complete it with one more tile: a held kind, or for a
// suit a kind at most two away from one.
template <int Kinds, bool Runs>
std::uint32_t candidates(const std::uint8_t* counts) {
  std::uint32_t held = 0;
  for (int j = 0; j < Kinds; ++j) held |= std::uint32_t{counts[j] > 0} << j;
  if constexpr (Runs) held |= held << 1 | held << 2 | held >> 1 | held >> 2;
  return held & ((std::uint32_t{1} << Kinds) - 1);
}

// The regular-form waits that lie in one group, the other groups together being `rest`.
template <int Kinds, bool Runs>
std::uint64_t group_waits(const detail::GroupTable<Kinds, Runs>& table, const TileCounts& hand,
                          int first_kind, const Distances& rest, int melds) {
  std::array<std::uint8_t, Kinds> counts;
  std::copy_n(&hand[first_kind], Kinds, counts.begin());
  std::uint64_t found = 0;
  for (std::uint32_t left = candidates<Kinds, Runs>(counts.data()); left != 0; left &= left - 1) {
    const int j = std::countr_zero(left);
    ++counts[j];
    if (detail::complete_distance(table.distances(counts.data()), rest, melds) == 0) {
      found |= kind_bit(first_kind + j);
    }
    --counts[j];
  }
  return found;
}

std::uint64_t regular_waits(const TileCounts& hand, int calls) {
  const int melds = melds_wanted(calls);
  const std::array<Distances, 4> group = group_distances(hand);
  const Distances low = combine(group[0], group[1]);
  const Distances high = combine(group[2], group[3]);
  if (detail::complete_distance(low, high, melds) != 1) return 0;
  const detail::SuitTable& suits = suit_table();
  return group_waits(suits, hand, 0, combine(group[1], high), melds) |
         group_waits(suits, hand, SUIT_LENGTH, combine(group[0], high), melds) |
         group_waits(suits, hand, 2 * SUIT_LENGTH, combine(low, group[3]), melds) |
         group_waits(honour_table(), hand, FIRST_HONOUR, combine(low, group[2]), melds);
}

// Tenpai for seven pairs is six pairs and a single: the single's kind.
std::uint64_t seven_pairs_waits(const TileCounts& hand) {
  if (seven_pairs_shanten(hand) != 0) return 0;
  std::uint64_t single = 0;
  for (int k = 0; k < KIND_COUNT; ++k) {
    if (hand[k] == 1) single |= kind_bit(k);
  }
  return single;
}

// Tenpai for thirteen orphans lacks one orphan, which is the wait, or holds all thirteen once
// and waits on each.
std::uint64_t thirteen_orphans_waits(const TileCounts& hand) {
  if (thirteen_orphans_shanten(hand) != 0) return 0;
  std::uint64_t lacking = 0;
  std::uint64_t all = 0;
  for (const int k : ORPHANS) {
    all |= kind_bit(k);
    if (hand[k] == 0) lacking |= kind_bit(k);
  }
  return lacking != 0 ? lacking : all;
}

}  // namespace

int regular_shanten(const TileCounts& hand, int calls) {
  const std::array<Distances, 4> group = group_distances(hand);
  return detail::complete_distance(combine(group[0], group[1]), combine(group[2], group[3]),
                                   melds_wanted(calls)) -
         1;
}

// Seven different kinds held twice: each pair of the hand counts, each other kind it holds
// gives one tile towards the rest, and kinds it lacks altogether miss two tiles each.
int seven_pairs_shanten(const TileCounts& hand) {
  int pairs = 0;
  int kinds = 0;
  for (const std::uint8_t n : hand) {
    pairs += n >= 2;
    kinds += n >= 1;
  }
  return SEVEN_PAIRS - 1 - pairs + std::max(0, SEVEN_PAIRS - kinds);
}

// Each orphan once and one of them twice.
int thirteen_orphans_shanten(const TileCounts& hand) {
  int kinds = 0;
  bool pair = false;
  for (const int k : ORPHANS) {
    kinds += hand[k] >= 1;
    pair = pair || hand[k] >= 2;
  }
  return static_cast<int>(ORPHANS.size()) - kinds - (pair ? 1 : 0);
}

int shanten(const TileCounts& hand, int calls) {
  const int regular = regular_shanten(hand, calls);
  if (calls != 0) return regular;
  return std::min({regular, seven_pairs_shanten(hand), thirteen_orphans_shanten(hand)});
}

bool is_complete(const TileCounts& hand, int calls) {
  return shanten(hand, calls) == -1;
}

std::uint64_t waits(const TileCounts& hand, int calls) {
  if (tile_total(hand) != 13 - 3 * calls) return 0;
  std::uint64_t found = regular_waits(hand, calls);
  if (calls == 0) found |= seven_pairs_waits(hand) | thirteen_orphans_waits(hand);
  return found;
}

}  // namespace replay
