// Hands put into the wall for the rare events that need them: a complete hand for a win on
// the first draw, ready hands that all wait on one tile for a double or triple ron.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "loggen/tiles.h"

namespace loggen {

class Rng;

// Copies of each kind still free for planting.
class TileBudget {
 public:
  explicit TileBudget(bool three_player);
  bool has(int kind, int copies) const { return left_[static_cast<std::size_t>(kind)] >= copies; }
  void take(int kind, int copies) { left_[static_cast<std::size_t>(kind)] -= copies; }
  // Takes a copy of one of `kinds` that still has one, drawn at random; nullopt when none has.
  std::optional<int> take_any(const std::vector<int>& kinds, Rng& rng);
  bool three_player() const { return three_player_; }

 private:
  std::array<int, KIND_COUNT> left_{};
  bool three_player_;
};

// 14 kinds of a complete hand of four sets and a pair; nullopt when the budget runs short.
std::optional<std::vector<int>> complete_hand(TileBudget& budget, Rng& rng);
// 13 kinds of a ready hand that `wait` completes.
std::optional<std::vector<int>> ready_hand_on(int wait, TileBudget& budget, Rng& rng);

}  // namespace loggen
