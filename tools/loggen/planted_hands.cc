/*
 * Builds random hands by drawing sets, pairs and waiting shapes from a shared budget of tile
 * copies. Each builder works on a copy of the budget and assigns it back only on success, so a
 * failed hand costs the caller nothing. Hands planted one after another from the same budget
 * therefore never use more copies than it holds.
 */
#include "loggen/planted_hands.h"

#include "loggen/random.h"

namespace loggen {
namespace {

// Bounds the attempts for a set, a pair and a whole ready hand, so a nearly empty budget ends in
// failure and not in an endless loop.
constexpr int TRIES = 20;
constexpr double SEQUENCE_SHARE = 0.7;

// Taking from the copy one by one makes repeated kinds count: {5, 5, 5} with two copies left fails
// at the third and leaves the budget as it was.
bool take_all(TileBudget& budget, const std::vector<int>& kinds) {
  TileBudget trial = budget;
  for (const int kind : kinds) {
    if (!trial.has(kind, 1)) return false;
    trial.take(kind, 1);
  }
  budget = trial;
  return true;
}

// One set drawn at random from what the budget still holds, appended to `kinds`.
bool add_set(std::vector<int>& kinds, TileBudget& budget, Rng& rng) {
  for (int attempt = 0; attempt < TRIES; ++attempt) {
    std::vector<int> set;
    if (rng.chance(SEQUENCE_SHARE)) {
      // Three-player sets have no 2 to 8 of characters: their runs are in circles and bamboo.
      const int suit = budget.three_player() ? 1 + rng.below(2) : rng.below(3);
      // The start is at most the seventh tile of the suit, so the run cannot cross into the next
      // suit.
      const int start = suit * 9 + rng.below(7);
      set = {start, start + 1, start + 2};
    } else {
      const int kind = rng.below(KIND_COUNT);
      if (!in_tile_set(kind * 4, budget.three_player())) continue;
      set = {kind, kind, kind};
    }
    if (take_all(budget, set)) {
      kinds.insert(kinds.end(), set.begin(), set.end());
      return true;
    }
  }
  return false;
}

bool add_pair(std::vector<int>& kinds, TileBudget& budget, Rng& rng) {
  for (int attempt = 0; attempt < TRIES; ++attempt) {
    const int kind = rng.below(KIND_COUNT);
    if (in_tile_set(kind * 4, budget.three_player()) && take_all(budget, {kind, kind})) {
      kinds.insert(kinds.end(), {kind, kind});
      return true;
    }
  }
  return false;
}

// The partial shape around the wait: a single, a pair, or two tiles of a run.
std::vector<std::vector<int>> wait_shapes(int wait, bool three_player) {
  // Each shape lacks exactly one copy of `wait`. That copy is not taken from the budget, so the
  // caller has to account for it.
  std::vector<std::vector<int>> shapes = {{wait}, {wait, wait}};
  const bool runs = !is_honor(wait) && !(three_player && wait < 9);
  if (!runs) return shapes;
  // Counted from 0, so 0 is the suit's first tile: it has no lower neighbours and gets only {wait
  // + 1, wait + 2}.
  const int number = wait % 9;
  if (number >= 1 && number <= 7) shapes.push_back({wait - 1, wait + 1});
  if (number <= 6) shapes.push_back({wait + 1, wait + 2});
  if (number >= 2) shapes.push_back({wait - 2, wait - 1});
  return shapes;
}

}  // namespace

TileBudget::TileBudget(bool three_player) : three_player_(three_player) {
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    left_[static_cast<std::size_t>(kind)] = in_tile_set(kind * 4, three_player) ? 4 : 0;
  }
}

std::optional<int> TileBudget::take_any(const std::vector<int>& kinds, Rng& rng) {
  std::vector<int> free;
  for (const int kind : kinds) {
    if (has(kind, 1)) free.push_back(kind);
  }
  if (free.empty()) return std::nullopt;
  const int kind = rng.pick(free);
  take(kind, 1);
  return kind;
}

std::optional<std::vector<int>> complete_hand(TileBudget& budget, Rng& rng) {
  TileBudget trial = budget;
  std::vector<int> kinds;
  for (int set = 0; set < 4; ++set) {
    if (!add_set(kinds, trial, rng)) return std::nullopt;
  }
  if (!add_pair(kinds, trial, rng)) return std::nullopt;
  budget = trial;
  return kinds;
}

std::optional<std::vector<int>> ready_hand_on(int wait, TileBudget& budget, Rng& rng) {
  const auto shapes = wait_shapes(wait, budget.three_player());
  for (int attempt = 0; attempt < TRIES; ++attempt) {
    // A fresh copy for each attempt gives back the tiles of a hand that was abandoned halfway.
    TileBudget trial = budget;
    std::vector<int> kinds =
        shapes[static_cast<std::size_t>(rng.below(static_cast<int>(shapes.size())))];
    if (!take_all(trial, kinds)) continue;
    // A single waits with four sets; every other shape needs a pair besides its three sets.
    const bool single = kinds.size() == 1;
    bool built = single || add_pair(kinds, trial, rng);
    // Both forms come to 13 kinds: 1 + 4 * 3 for a single, 2 + 2 + 3 * 3 for the other shapes.
    for (int set = 0; set < (single ? 4 : 3) && built; ++set) built = add_set(kinds, trial, rng);
    if (!built) continue;
    budget = trial;
    return kinds;
  }
  return std::nullopt;
}

}  // namespace loggen
