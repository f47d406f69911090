// The seats' choices: throws that keep the hand on its way, waits that can win, safe tiles
// against a riichi; and the hands planted for the rare events.
#include "loggen/tactics.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "loggen/planted_hands.h"
#include "loggen/random.h"
#include "replay/shanten.h"

namespace {

using loggen::Hand;
using loggen::KindCounts;

// A hand from kinds, one copy each time a kind is named (copies 0, 1, 2, 3 in turn).
Hand hand_of(std::initializer_list<int> kinds) {
  Hand hand;
  std::array<int, loggen::KIND_COUNT> copies{};
  for (const int kind : kinds) hand.add(4 * kind + copies[static_cast<std::size_t>(kind)]++);
  return hand;
}

constexpr int M1 = 0, P1 = 9, S1 = 18, EAST = 27, WHITE = 31;

// Over many random hands and seeds, a choice left to chance never sets the hand back.
TEST(Tactics, ThrowsNeverGoBackInShanten) {
  loggen::Rng rng(5);
  for (int trial = 0; trial < 2000; ++trial) {
    std::vector<std::uint8_t> wall = loggen::tile_set(false);
    rng.shuffle(wall);
    Hand hand;
    for (int i = 0; i < 13; ++i) hand.add(wall[static_cast<std::size_t>(i)]);
    loggen::DiscardRules rules;
    rules.shanten_before = replay::shanten(hand.counts(), 0);
    rules.loose_choice = 0.5;
    hand.add(wall[13]);
    const auto choice = loggen::choose_discard(hand, wall[13], rules, {}, rng);
    KindCounts left = hand.counts();
    --left[static_cast<std::size_t>(choice.tile / 4)];
    EXPECT_EQ(choice.shanten, replay::shanten(left, 0));
    EXPECT_LE(choice.shanten, rules.shanten_before);
    EXPECT_EQ(choice.waits, choice.shanten == 0 ? replay::waits(left, 0) : 0);
  }
}

struct ThrowCase {
  const char* name;
  Hand hand;  // 14 tiles
  loggen::DiscardRules rules;
  std::uint64_t expected_kinds;  // any of these may be thrown
};

TEST(Tactics, ThrowsWhatAPlainPlayerThrows) {
  loggen::DiscardRules folding;
  folding.only_kinds = loggen::kind_bit(P1 + 8);
  loggen::DiscardRules thrown_before;
  thrown_before.river = loggen::kind_bit(M1 + 1);
  const ThrowCase cases[] = {
      {"an isolated honour before a connected simple",
       hand_of({M1, M1 + 1, M1 + 2, P1 + 3, P1 + 4, P1 + 5, S1 + 6, S1 + 7, S1 + 8, S1 + 4, S1 + 4,
                P1 + 1, P1 + 2, EAST + 1}),
       {},
       loggen::kind_bit(EAST + 1)},
      // Throwing 8p would wait on 2m and 5m, but 2m was thrown before: 2m or 5m goes instead,
      // waiting on 8p alone.
      {"a wait that is not furiten",
       hand_of({M1 + 1, M1 + 2, M1 + 3, M1 + 4, P1, P1 + 1, P1 + 2, S1, S1 + 1, S1 + 2, WHITE,
                WHITE, WHITE, P1 + 7}),
       thrown_before, loggen::kind_bit(M1 + 1) | loggen::kind_bit(M1 + 4)},
      {"only a safe tile when folding",
       hand_of({M1, M1 + 1, M1 + 2, P1 + 3, P1 + 4, P1 + 5, S1 + 6, S1 + 7, S1 + 8, S1 + 4, S1 + 4,
                P1 + 1, P1 + 8, EAST + 1}),
       folding, loggen::kind_bit(P1 + 8)},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    loggen::Rng rng(1);
    const auto choice = loggen::choose_discard(c.hand, -1, c.rules, {}, rng);
    EXPECT_NE(c.expected_kinds & loggen::kind_bit(choice.tile / 4), 0u) << choice.tile;
  }
}

// Planted hands do what the rare events need of them, whatever the seed.
TEST(PlantedHands, ReadyHandsWaitOnTheirTileAndCompleteHandsAreComplete) {
  for (const bool three_player : {false, true}) {
    for (int kind = 0; kind < loggen::KIND_COUNT; ++kind) {
      if (!loggen::in_tile_set(4 * kind, three_player)) continue;
      for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
        loggen::Rng rng(seed);
        loggen::TileBudget budget(three_player);
        const auto ready = loggen::ready_hand_on(kind, budget, rng);
        ASSERT_TRUE(ready.has_value());
        ASSERT_EQ(ready->size(), 13u);
        KindCounts counts{};
        for (const int k : *ready) {
          ASSERT_TRUE(loggen::in_tile_set(4 * k, three_player));
          ++counts[static_cast<std::size_t>(k)];
        }
        EXPECT_NE(replay::waits(counts, 0) & loggen::kind_bit(kind), 0u);

        const auto complete = loggen::complete_hand(budget, rng);
        ASSERT_TRUE(complete.has_value());
        KindCounts all{};
        for (const int k : *complete) ++all[static_cast<std::size_t>(k)];
        EXPECT_TRUE(replay::is_complete(all, 0));
        // Two hands from one budget never need a fifth copy between them.
        for (int k = 0; k < loggen::KIND_COUNT; ++k) {
          EXPECT_LE(counts[static_cast<std::size_t>(k)] + all[static_cast<std::size_t>(k)], 4);
        }
      }
    }
  }
}

}  // namespace
