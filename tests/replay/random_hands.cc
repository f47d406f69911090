/*
 * Builds random hands as counts per kind, running every source for each number of calls and both
 * hand sizes. A source either fills a hand from the wall, sometimes after placing pairs or quads,
 * or takes a complete hand and disturbs it by discarding and drawing. All of them advance one
 * generator, so a hand depends on the seed and on everything drawn before it; adding or reordering
 * sources changes the hands that follow.
 */
#include "random_hands.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

namespace replay_test {
namespace {

using replay::FIRST_HONOUR;
using replay::KIND_COUNT;
using replay::SUIT_LENGTH;
using replay::TileCounts;
using Random = std::mt19937_64;

// Both bounds can come up, and low must not exceed high.
int uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

std::vector<int> all_kinds() {
  std::vector<int> kinds(KIND_COUNT);
  std::iota(kinds.begin(), kinds.end(), 0);
  return kinds;
}

std::vector<int> random_suit(Random& random) {
  std::vector<int> kinds(SUIT_LENGTH);
  // The suit starts at kind 0, 9 or 18.
  std::iota(kinds.begin(), kinds.end(), uniform(random, 0, 2) * SUIT_LENGTH);
  return kinds;
}

std::vector<int> honours_and_a_suit(Random& random) {
  std::vector<int> kinds = random_suit(random);
  for (int k = FIRST_HONOUR; k < KIND_COUNT; ++k) kinds.push_back(k);
  return kinds;
}

// `tiles` more tiles drawn from what the wall of `kinds` still has beside `hand`.
void draw(Random& random, TileCounts& hand, int tiles, const std::vector<int>& kinds) {
  std::array<int, 4 * KIND_COUNT> wall;
  int size = 0;
  for (const int k : kinds) {
    // Copies already in the hand are left out, so a kind held three times offers one more tile and
    // a kind held four times none.
    for (int copy = hand[k]; copy < 4; ++copy) wall[size++] = k;
  }
  for (int i = 0; i < tiles; ++i) {
    // Position i takes a tile from those not yet drawn, so no copy is drawn twice. The wall must
    // hold at least `tiles` tiles.
    std::swap(wall[i], wall[uniform(random, i, size - 1)]);
    ++hand[wall[i]];
  }
}

void discard_random(Random& random, TileCounts& hand) {
  // Picking a tile, not a kind, makes a kind's chance follow its copies. With counts 2, 0, 3 a
  // pick of 3 falls to 1, stays at 1, then reaches -2, so the third kind loses a tile. The hand
  // must not be empty.
  int pick = uniform(random, 1, replay::tile_total(hand));
  for (auto& n : hand) {
    pick -= n;
    if (pick <= 0) {
      --n;
      return;
    }
  }
}

// Sets of random runs and triplets and a pair, from `kinds`, at most four copies of a kind.
TileCounts complete_hand(Random& random, int calls, const std::vector<int>& kinds) {
  for (;;) {
    TileCounts hand{};
    for (int set = 0; set < 4 - calls; ++set) {
      const int k = kinds[uniform(random, 0, static_cast<int>(kinds.size()) - 1)];
      // Runs start at a suit's first seven kinds, and half of the picks there become triplets;
      // other kinds give only triplets. The next two kinds are in `kinds` because it holds whole
      // suits.
      if (k < FIRST_HONOUR && k % SUIT_LENGTH <= 6 && uniform(random, 0, 1) == 0) {
        ++hand[k], ++hand[k + 1], ++hand[k + 2];
      } else {
        hand[k] += 3;
      }
    }
    hand[kinds[uniform(random, 0, static_cast<int>(kinds.size()) - 1)]] += 2;
    // A triplet and the pair of one kind would make five copies; such a hand is thrown away and
    // built anew.
    if (std::all_of(hand.begin(), hand.end(), [](std::uint8_t n) { return n <= 4; })) return hand;
  }
}

// A complete hand with a tile or two exchanged, cut down to `tiles`.
TileCounts near_complete(Random& random, int tiles, int calls, const std::vector<int>& kinds) {
  TileCounts hand = complete_hand(random, calls, kinds);
  // Both -1 and 0 mean no exchange, so about half of the hands stay complete until any cut to
  // size.
  for (int swaps = uniform(random, -1, 2); swaps > 0; --swaps) {
    discard_random(random, hand);
    draw(random, hand, 1, kinds);
  }
  while (replay::tile_total(hand) > tiles) discard_random(random, hand);
  return hand;
}

using Source = TileCounts (*)(Random&, int tiles, int calls);

struct NamedSource {
  const char* name;
  Source make;
};

const NamedSource SOURCES[] = {
    {"any tiles",
     [](Random& random, int tiles, int) {
       TileCounts hand{};
       draw(random, hand, tiles, all_kinds());
       return hand;
     }},
    {"one suit",
     [](Random& random, int tiles, int) {
       TileCounts hand{};
       draw(random, hand, tiles, random_suit(random));
       return hand;
     }},
    {"honours and a suit",
     [](Random& random, int tiles, int) {
       TileCounts hand{};
       draw(random, hand, tiles, honours_and_a_suit(random));
       return hand;
     }},
    {"near complete", [](Random& random, int tiles,
                         int calls) { return near_complete(random, tiles, calls, all_kinds()); }},
    {"near complete in one suit",
     [](Random& random, int tiles, int calls) {
       return near_complete(random, tiles, calls, random_suit(random));
     }},
    {"near complete in honours and a suit",
     [](Random& random, int tiles, int calls) {
       return near_complete(random, tiles, calls, honours_and_a_suit(random));
     }},
    {"many pairs",
     [](Random& random, int tiles, int) {
       std::vector<int> kinds = all_kinds();
       std::shuffle(kinds.begin(), kinds.end(), random);
       TileCounts hand{};
       // For 14 tiles this is 3 to 7 pairs. The tiles drawn afterwards may turn a pair into a
       // triplet or a quad.
       const int pairs = uniform(random, tiles / 4, tiles / 2);
       for (int i = 0; i < pairs; ++i) hand[kinds[i]] = 2;
       draw(random, hand, tiles - 2 * pairs, all_kinds());
       return hand;
     }},
    {"quads",
     [](Random& random, int tiles, int) {
       std::vector<int> kinds = all_kinds();
       std::shuffle(kinds.begin(), kinds.end(), random);
       TileCounts hand{};
       // At least one quad when four tiles fit; with one or two tiles both bounds are 0.
       const int quads = uniform(random, std::min(1, tiles / 4), tiles / 4);
       for (int i = 0; i < quads; ++i) hand[kinds[i]] = 4;
       draw(random, hand, tiles - 4 * quads, all_kinds());
       return hand;
     }},
};

}  // namespace

std::vector<SampleHand> sample_hands(int per_case, std::uint64_t seed) {
  Random random(seed);
  std::vector<SampleHand> hands;
  for (const NamedSource& source : SOURCES) {
    for (int calls = 0; calls <= 4; ++calls) {
      // After four calls these sizes are 1 and 2, so sources must cope with very short hands.
      for (const int tiles : {13 - 3 * calls, 14 - 3 * calls}) {
        for (int i = 0; i < per_case; ++i) {
          hands.push_back({source.make(random, tiles, calls), calls, source.name});
        }
      }
    }
  }
  return hands;
}

}  // namespace replay_test
