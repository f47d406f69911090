// The table-driven measures against their definitions (reference_measures.h) over many random
// hands of every size and number of calls, from plain draws and from sources that favour the
// cases needing care.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "hand_text.h"
#include "random_hands.h"
#include "reference_measures.h"
#include "replay/shanten.h"

namespace {

using replay::TileCounts;
using replay_test::SampleHand;
namespace reference = replay_test::reference;

constexpr int HANDS_PER_CASE = 5000;  // 8 sources x 5 numbers of calls x 2 sizes: 400,000

const std::vector<SampleHand>& sample() {
  static const std::vector<SampleHand> hands = replay_test::sample_hands(HANDS_PER_CASE, 20240601);
  return hands;
}

bool is_waiting_size(const SampleHand& s) {
  return replay::tile_total(s.hand) == 13 - 3 * s.calls;
}

std::string describe(const SampleHand& s) {
  return replay_test::hand_text(s.hand) + " with " + std::to_string(s.calls) + " calls (" +
         s.source + ")";
}

// Guards the suit and honour tables, their ranking, and how sets and the pair are shared
// among the groups, for every number of calls.
TEST(ShantenAgreement, RegularFormMatchesSearch) {
  for (const SampleHand& s : sample()) {
    ASSERT_EQ(replay::regular_shanten(s.hand, s.calls), reference::regular_shanten(s.hand, s.calls))
        << describe(s);
  }
}

// Guards seven pairs: a kind held three or four times is one pair, and kinds must differ.
TEST(ShantenAgreement, SevenPairsMatchesSearch) {
  for (const SampleHand& s : sample()) {
    ASSERT_EQ(replay::seven_pairs_shanten(s.hand), reference::seven_pairs_shanten(s.hand))
        << describe(s);
  }
}

TEST(ShantenAgreement, ThirteenOrphansMatchesSearch) {
  for (const SampleHand& s : sample()) {
    ASSERT_EQ(replay::thirteen_orphans_shanten(s.hand), reference::thirteen_orphans_shanten(s.hand))
        << describe(s);
  }
}

// Guards that seven pairs and thirteen orphans count only for hands without calls.
TEST(ShantenAgreement, ShantenIsTheBestAllowedForm) {
  for (const SampleHand& s : sample()) {
    const int regular = replay::regular_shanten(s.hand, s.calls);
    const int expected = s.calls == 0 ? std::min({regular, replay::seven_pairs_shanten(s.hand),
                                                  replay::thirteen_orphans_shanten(s.hand)})
                                      : regular;
    ASSERT_EQ(replay::shanten(s.hand, s.calls), expected) << describe(s);
  }
}

TEST(ShantenAgreement, IsCompleteMatchesSearch) {
  for (const SampleHand& s : sample()) {
    if (is_waiting_size(s)) continue;
    ASSERT_EQ(replay::is_complete(s.hand, s.calls), reference::is_complete(s.hand, s.calls))
        << describe(s);
  }
}

// Guards the waits, a fifth copy of a held quad among them, and that a hand that is not
// tenpai waits on nothing.
TEST(ShantenAgreement, WaitsMatchSearch) {
  for (const SampleHand& s : sample()) {
    if (!is_waiting_size(s)) continue;
    const std::uint64_t expected = reference::waits(s.hand, s.calls);
    ASSERT_EQ(replay::waits(s.hand, s.calls), expected)
        << describe(s) << ": " << replay_test::kinds_text(expected) << " expected";
  }
}

// Guards the link between the two hand sizes: a hand of 14 - 3c tiles that is not complete is
// as far from winning as the best hand one discard leaves.
TEST(ShantenAgreement, LongHandIsAsFarAsItsBestDiscard) {
  for (const SampleHand& s : sample()) {
    if (is_waiting_size(s) || replay::is_complete(s.hand, s.calls)) continue;
    int best = 99;
    for (int k = 0; k < replay::KIND_COUNT; ++k) {
      if (s.hand[k] == 0) continue;
      TileCounts after = s.hand;
      --after[k];
      best = std::min(best, replay::shanten(after, s.calls));
    }
    ASSERT_EQ(replay::shanten(s.hand, s.calls), best) << describe(s);
  }
}

// Guards what the tracker keeps between two looks: it follows each long hand and then the hands
// its discards leave, one after another (one or two groups change between two of them, the
// calls not at all), and from one sample hand to the next (any group and the calls may change),
// giving the number of shanten() every time.
TEST(ShantenAgreement, TrackerMatchesShantenAsTheHandChanges) {
  replay::ShantenTracker tracker;
  for (const SampleHand& s : sample()) {
    ASSERT_EQ(tracker(s.hand, s.calls), replay::shanten(s.hand, s.calls)) << describe(s);
    if (is_waiting_size(s)) continue;
    for (int k = 0; k < replay::KIND_COUNT; ++k) {
      if (s.hand[k] == 0) continue;
      TileCounts after = s.hand;
      --after[k];
      ASSERT_EQ(tracker(after, s.calls), replay::shanten(after, s.calls))
          << describe(s) << " without one of kind " << k;
    }
  }
}

// Guards the sample itself: it must reach the cases that need care, or agreement proves little.
TEST(ShantenAgreement, SampleReachesTheHardCases) {
  int complete = 0, tenpai = 0, seven_pairs_tenpai = 0, many_waits = 0, fifth_copy_waits = 0;
  for (const SampleHand& s : sample()) {
    ASSERT_TRUE(is_waiting_size(s) || replay::tile_total(s.hand) == 14 - 3 * s.calls)
        << describe(s);
    ASSERT_LE(*std::max_element(s.hand.begin(), s.hand.end()), 4) << describe(s);
    if (!is_waiting_size(s)) {
      complete += reference::is_complete(s.hand, s.calls);
      continue;
    }
    const std::uint64_t waits = reference::waits(s.hand, s.calls);
    tenpai += waits != 0;
    seven_pairs_tenpai += s.calls == 0 && reference::seven_pairs_shanten(s.hand) == 0;
    many_waits += std::popcount(waits) >= 4;
    for (int k = 0; k < replay::KIND_COUNT; ++k) {
      fifth_copy_waits += s.hand[k] == 4 && (waits >> k & 1) != 0;
    }
  }
  EXPECT_GE(complete, 20000);
  EXPECT_GE(tenpai, 20000);
  EXPECT_GE(seven_pairs_tenpai, 500);
  EXPECT_GE(many_waits, 1000);
  EXPECT_GE(fifth_copy_waits, 1000);
}

}  // namespace
