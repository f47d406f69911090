#include "replay/shanten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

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

// A thread that builds a table by calling `table`; none when no thread can be started.
template <typename Table>
std::jthread build_ahead(const gamelog::ThreadStarter& start, const Table& (*table)()) {
  try {
    return start([table] {
      try {
        table();
      } catch (...) {
        // A table that could not be built is built again at first use, whose failure the run
        // reports.
      }
    });
  } catch (...) {
    return {};  // no thread to spare: first use builds the table
  }
}

int melds_wanted(int calls) {
  assert(calls >= 0 && calls <= detail::MAX_MELDS);
  return detail::MAX_MELDS - calls;
}

// The groups of kinds whose distances the tables give: the three suits and the honours, in
// kind order.
constexpr int GROUPS = ShantenTracker::GROUPS;

constexpr int group_first_kind(int group) {
  return group * SUIT_LENGTH;
}
constexpr int group_kinds(int group) {
  return group < NUMBER_SUITS ? SUIT_LENGTH : HONOUR_KINDS;
}

Distances group_distance(const TileCounts& hand, int group) {
  const std::uint8_t* counts = &hand[group_first_kind(group)];
  return group < NUMBER_SUITS ? suit_table().distances(counts) : honour_table().distances(counts);
}

std::array<Distances, GROUPS> group_distances(const TileCounts& hand) {
  std::array<Distances, GROUPS> groups;
  for (int g = 0; g < GROUPS; ++g) groups[g] = group_distance(hand, g);
  return groups;
}

// A tracked hand is compared at every look: each group as a few words, its length known.
template <int Group>
bool same_group(const TileCounts& a, const TileCounts& b) {
  constexpr int FIRST = group_first_kind(Group);
  return std::memcmp(&a[FIRST], &b[FIRST], group_kinds(Group)) == 0;
}

// The regular form's shanten from the distances of the two halves of the hand.
int regular_from_halves(const Distances& low, const Distances& high, int calls) {
  return detail::complete_distance(low, high, melds_wanted(calls)) - 1;
}

// The least of the forms the hand may take, its regular form's shanten being `regular`.
int least_form(const TileCounts& hand, int calls, int regular) {
  if (calls != 0) return regular;
  return std::min({regular, seven_pairs_shanten(hand), thirteen_orphans_shanten(hand)});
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
  const std::array<Distances, GROUPS> group = group_distances(hand);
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

TablesInAdvance::TablesInAdvance(const gamelog::ThreadStarter& start)
    : suits_(build_ahead(start, suit_table)), honours_(build_ahead(start, honour_table)) {}

int regular_shanten(const TileCounts& hand, int calls) {
  const std::array<Distances, GROUPS> group = group_distances(hand);
  return regular_from_halves(combine(group[0], group[1]), combine(group[2], group[3]), calls);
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
  return least_form(hand, calls, regular_shanten(hand, calls));
}

int ShantenTracker::operator()(const TileCounts& hand, int calls) {
  const bool first_look = calls_ < 0;
  const std::array<bool, GROUPS> changed = {
      first_look || !same_group<0>(hand, hand_), first_look || !same_group<1>(hand, hand_),
      first_look || !same_group<2>(hand, hand_), first_look || !same_group<3>(hand, hand_)};
  if (calls == calls_ && std::find(changed.begin(), changed.end(), true) == changed.end()) {
    return shanten_;
  }
  for (int g = 0; g < GROUPS; ++g) {
    if (changed[g]) groups_[g] = group_distance(hand, g);
  }
  if (changed[0] || changed[1]) low_ = combine(groups_[0], groups_[1]);
  if (changed[2] || changed[3]) high_ = combine(groups_[2], groups_[3]);
  hand_ = hand;
  calls_ = calls;
  shanten_ = least_form(hand, calls, regular_from_halves(low_, high_, calls));
  return shanten_;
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
