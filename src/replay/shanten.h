// How far a hand is from winning (shanten, 向聴数) and what a tenpai hand waits on.
//
// A hand is the concealed tiles, as copies per kind, and the number of its calls (chi, pon and
// kans of every kind; a north set aside is no call). Measured in three forms: the regular one
// (four sets and a pair, the calls counting as sets), seven pairs (seven different kinds) and
// thirteen orphans; the last two only without calls. How many copies are left is ignored: a
// kind held four times can still be waited on, the hand with a fifth copy counting as complete.
//
// Every function is meant for hands of 13 - 3 * calls tiles (shanten 0 is tenpai) or
// 14 - 3 * calls tiles (-1 is a complete hand), with 0 to 4 calls and at most four copies of a
// kind (is_complete also takes a fifth). The tables behind them are built on first use, once,
// safely from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <thread>

#include "gamelog/thread_start.h"
#include "replay/distances.h"
#include "replay/tiles.h"

namespace replay {

// Builds the tables behind these functions, each on a thread of its own, from construction on,
// so that a run lists and reads its first files meanwhile instead of waiting for them at its
// first hand; the destructor waits for those threads. When no thread can be started, or the
// building fails there, the tables are built on first use as ever.
class TablesInAdvance {
 public:
  explicit TablesInAdvance(const gamelog::ThreadStarter& start = gamelog::start_thread);

 private:
  std::jthread suits_;
  std::jthread honours_;
};

// The least of the forms the hand may take.
int shanten(const TileCounts& hand, int calls);

int regular_shanten(const TileCounts& hand, int calls);
int seven_pairs_shanten(const TileCounts& hand);
int thirteen_orphans_shanten(const TileCounts& hand);

// A hand of 14 - 3 * calls tiles that is a win in one of the forms.
bool is_complete(const TileCounts& hand, int calls);

// The shanten of one seat's hand as the round goes on, a tile or two changing between two
// looks: each group of kinds (a suit, the honours) whose copies did not change keeps its
// distances, and each pair of groups its combination, so that only what the changed tiles touch
// is worked out again. Always the same number as shanten().
class ShantenTracker {
 public:
  static constexpr int GROUPS = NUMBER_SUITS + 1;  // the three suits and the honours

  int operator()(const TileCounts& hand, int calls);

 private:
  TileCounts hand_{};
  int calls_ = -1;  // no hand looked at yet
  int shanten_ = 0;
  std::array<detail::Distances, GROUPS> groups_{};
  detail::Distances low_;   // the two lower suits together
  detail::Distances high_;  // the third suit and the honours together
};

// Bit k (kind_bit) is set when the hand, of 13 - 3 * calls tiles, with one more tile of kind k
// is complete; 0 for a hand that is not tenpai or has another number of tiles.
std::uint64_t waits(const TileCounts& hand, int calls);

}  // namespace replay
