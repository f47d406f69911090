// TEMPORARY stand-in (see replay/shanten.h): per suit, the most partial sets for each number of
// complete sets, found by search and remembered.
#include "replay/shanten.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace replay {
namespace {

// For each head (0, 1) and number of sets (0..4): the most partial sets, -1 if unreachable.
struct SuitBest {
  // Indexed [head][sets].
  std::array<std::array<std::int8_t, 5>, 2> taatsu;
};

// Branches on what the lowest kind left is used for: triplet, run, head, partial set or nothing.
// Each branch takes its tiles out of the shared counts and must put them back before the next one
// is tried.
void search(std::array<int, 9>& c, int at, int sets, int partial, int head, SuitBest& best) {
  while (at < 9 && c[at] == 0) ++at;
  if (at == 9) {
    auto& slot = best.taatsu[head][std::min(sets, 4)];
    slot = static_cast<std::int8_t>(std::max<int>(slot, partial));
    return;
  }
  if (c[at] >= 3) {
    c[at] -= 3;
    search(c, at, sets + 1, partial, head, best);
    c[at] += 3;
  }
  if (at + 2 < 9 && c[at + 1] > 0 && c[at + 2] > 0) {
    --c[at], --c[at + 1], --c[at + 2];
    search(c, at, sets + 1, partial, head, best);
    ++c[at], ++c[at + 1], ++c[at + 2];
  }
  if (c[at] >= 2) {
    c[at] -= 2;
    // The first pair may be the head or a partial set, and both are tried, since which is better
    // depends on the other suits.
    if (head == 0) search(c, at, sets, partial, 1, best);
    search(c, at, sets, partial + 1, head, best);
    c[at] += 2;
  }
  if (at + 1 < 9 && c[at + 1] > 0) {
    --c[at], --c[at + 1];
    search(c, at, sets, partial + 1, head, best);
    ++c[at], ++c[at + 1];
  }
  if (at + 2 < 9 && c[at + 2] > 0) {
    --c[at], --c[at + 2];
    search(c, at, sets, partial + 1, head, best);
    ++c[at], ++c[at + 2];
  }
  // Gives up the copies left of this kind. Without this branch a lone tile would stop the search
  // before the end of the suit, where results are recorded.
  const int keep = c[at];
  c[at] = 0;
  search(c, at + 1, sets, partial, head, best);
  c[at] = keep;
}

SuitBest suit_best(const TileCounts& hand, int first) {
  std::uint32_t key = 0;
  // Three bits per count, 27 in all, so different suits get different keys as long as no count
  // exceeds 7.
  for (int i = 0; i < 9; ++i) key = key * 8 + hand[static_cast<std::size_t>(first + i)];
  static std::mutex lock;
  static std::unordered_map<std::uint32_t, SuitBest> known;
  {
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
  }
  // The search runs outside the lock. Two threads may both work out the same key; emplace then
  // keeps the first of two equal results.
  SuitBest best;
  for (auto& row : best.taatsu) row.fill(-1);
  std::array<int, 9> c{};
  for (int i = 0; i < 9; ++i)
    c[static_cast<std::size_t>(i)] = hand[static_cast<std::size_t>(first + i)];
  search(c, 0, 0, 0, 0, best);
  const std::lock_guard<std::mutex> guard(lock);
  known.emplace(key, best);
  return best;
}

// Honours form no runs, so counting triplets and pairs replaces the search.
SuitBest honour_best(const TileCounts& hand) {
  SuitBest best;
  for (auto& row : best.taatsu) row.fill(-1);
  int sets = 0, pairs = 0;
  for (int k = 27; k < 34; ++k) {
    const int n = hand[static_cast<std::size_t>(k)];
    if (n >= 3) ++sets;
    // Five copies, which waits() can produce by adding to four, are a triplet and a pair. The
    // fourth copy of four is left over.
    if (n == 2 || n == 5) ++pairs;
  }
  best.taatsu[0][std::min(sets, 4)] = static_cast<std::int8_t>(pairs);
  if (pairs > 0) best.taatsu[1][std::min(sets, 4)] = static_cast<std::int8_t>(pairs - 1);
  // A triplet may also serve as the head.
  if (sets > 0) {
    // One set fewer, but every pair remains a partial set.
    auto& slot = best.taatsu[1][std::min(sets - 1, 4)];
    slot = static_cast<std::int8_t>(std::max<int>(slot, pairs));
  }
  return best;
}

}  // namespace

// Merges the three suits and the honours one at a time, keeping the most partial sets for each
// number of sets and heads, then takes the lowest shanten among the totals.
int regular_shanten(const TileCounts& hand, int calls) {
  // (sets, head) -> most partial sets over the groups combined so far.
  std::array<std::array<int, 2>, 5> combined;
  for (auto& row : combined) row.fill(-1);
  combined[0][0] = 0;
  const std::array<SuitBest, 4> groups = {suit_best(hand, 0), suit_best(hand, 9),
                                          suit_best(hand, 18), honour_best(hand)};
  for (const SuitBest& group : groups) {
    // A separate table, so that each group is added only once to any combination.
    std::array<std::array<int, 2>, 5> next;
    for (auto& row : next) row.fill(-1);
    for (int m = 0; m < 5; ++m) {
      for (int h = 0; h < 2; ++h) {
        if (combined[m][h] < 0) continue;
        for (int gm = 0; gm < 5; ++gm) {
          // The bound on gh allows one head in the whole hand.
          for (int gh = 0; gh + h < 2; ++gh) {
            const int t = group.taatsu[gh][gm];
            if (t < 0) continue;
            const int mm = std::min(m + gm, 4);
            next[mm][h + gh] = std::max(next[mm][h + gh], combined[m][h] + t);
          }
        }
      }
    }
    combined = next;
  }
  int best = 8;
  const int room = 4 - calls;
  for (int m = 0; m <= room; ++m) {
    for (int h = 0; h < 2; ++h) {
      if (combined[m][h] < 0) continue;
      // Sets, calls and partial sets together fill at most four places. With 1 call, 2 sets, 3
      // partial sets and a head, only one partial set counts: 8 - 6 - 1 - 1 = 0, ready.
      const int t = std::min(combined[m][h], room - m);
      best = std::min(best, 8 - 2 * (m + calls) - t - h);
    }
  }
  return best;
}

int seven_pairs_shanten(const TileCounts& hand) {
  int pairs = 0, kinds = 0;
  for (const auto n : hand) {
    kinds += n > 0;
    pairs += n >= 2;
  }
  // Four copies count as one pair, and seven different kinds are needed. Six pairs and a single
  // give 0; five pairs and a triplet have only six kinds and give 1.
  return 6 - pairs + std::max(0, 7 - kinds);
}

int thirteen_orphans_shanten(const TileCounts& hand) {
  int kinds = 0;
  bool pair = false;
  for (int k = 0; k < 34; ++k) {
    const bool orphan = k >= 27 || k % 9 == 0 || k % 9 == 8;
    if (!orphan) continue;
    kinds += hand[static_cast<std::size_t>(k)] > 0;
    pair = pair || hand[static_cast<std::size_t>(k)] >= 2;
  }
  // All 13 kinds held once give 0, as do 12 kinds with one of them paired; 13 kinds with a pair
  // give -1.
  return 13 - kinds - (pair ? 1 : 0);
}

int shanten(const TileCounts& hand, int calls) {
  int best = regular_shanten(hand, calls);
  // Both special forms use the whole hand concealed, so any call rules them out.
  if (calls == 0) {
    best = std::min({best, seven_pairs_shanten(hand), thirteen_orphans_shanten(hand)});
  }
  return best;
}

bool is_complete(const TileCounts& hand, int calls) {
  return shanten(hand, calls) == -1;
}

// Tries each kind as the next tile, so the hand must be one tile short of complete. A kind already
// held four times can be reported too; choose_discard leaves such kinds out when it scores a wait.
std::uint64_t waits(const TileCounts& hand, int calls) {
  std::uint64_t result = 0;
  TileCounts with = hand;
  for (std::size_t k = 0; k < 34; ++k) {
    ++with[k];
    if (is_complete(with, calls)) result |= std::uint64_t{1} << k;
    --with[k];
  }
  return result;
}

}  // namespace replay
