// How a seat plays: which tile it throws and whether a call helps it. A seat plays toward a
// ready hand by the shanten number, keeps the tiles a plain player keeps when several throws
// are as good, folds against a riichi when its own hand is far from ready, and calls only
// when the call brings it closer and leaves it a way to a yaku.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "loggen/hand.h"

namespace loggen {

class Rng;

// What makes a tile worth keeping besides the shanten number.
struct KeepContext {
  std::array<bool, KIND_COUNT> valued{};  // honours that give a yaku to this seat
  std::array<bool, KIND_COUNT> dora{};
};

struct DiscardRules {
  int calls = 0;                   // chi, pon and kans: sets outside the concealed hand
  int shanten_before = 8;          // of the hand before this turn's draw or call
  std::optional<int> banned_kind;  // just called: the same kind may not go straight back
  // When the hand holds any of these kinds (a bit per kind), only they are thrown: the tiles
  // no riichi can win on when the seat folds, terminals and honours for nagashi.
  std::uint64_t only_kinds = 0;
  // An open hand's tiles that stand in the way of its yaku: thrown first where that costs
  // no shanten.
  std::uint64_t plan_kinds = 0;
  std::uint64_t river = 0;      // kinds the seat has thrown: a wait on them is furiten
  bool stay_not_ready = false;  // throw what leaves the hand not ready, where possible
  double loose_choice = 0.0;    // chance to take any throw that keeps the shanten number
};

struct DiscardChoice {
  int tile = 0;
  int shanten = 8;          // of the hand left
  std::uint64_t waits = 0;  // of the hand left, bit per kind, when it is ready
};

DiscardChoice choose_discard(const Hand& hand, int last_drawn, const DiscardRules& rules,
                             const KeepContext& keep, Rng& rng);
// A throw decided otherwise, with the shanten number and waits of what it leaves.
DiscardChoice throw_tile(const Hand& hand, int tile, int calls);

// The shanten number after a call takes these kinds out of the hand.
int shanten_without(const KindCounts& hand, std::initializer_list<int> taken, int calls_after);

// Whether an open hand still has a plain way to a yaku: a valued honour pair or set, all
// simples (where open tanyao counts), or one suit with honours.
bool has_yaku_path(const KindCounts& concealed, const KindCounts& called,
                   const std::array<bool, KIND_COUNT>& valued, bool open_tanyao);

std::uint64_t kind_bit(int kind);

}  // namespace loggen
