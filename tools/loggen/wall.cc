/*
 * Shuffles a round's tiles and keeps hands, live wall and dead wall as ranges of one vector.
 * Planting only swaps tiles, so the set stays complete, and pinned_ marks the slots later plants
 * must leave. Plants belong before the first draw, because plant_draw counts from next_.
 */
#include "loggen/wall.h"

#include "loggen/random.h"
#include "loggen/tiles.h"

namespace loggen {

Wall::Wall(bool three_player, Rng& rng)
    : tiles_(tile_set(three_player)), pinned_(tiles_.size(), false) {
  rng.shuffle(tiles_);
  const std::size_t seats = three_player ? 3 : 4;
  // With four seats the hands fill slots 0 to 51 and the live wall runs from 52 up to 122, which
  // is 70 tiles.
  next_ = seats * HAND;
  end_ = tiles_.size() - DEAD_WALL;
}

void Wall::plant(int seat, int kind, int copies) {
  const std::size_t first = static_cast<std::size_t>(seat) * HAND;
  const auto in_hand = [&](std::size_t at) { return at >= first && at < first + HAND; };
  int held = 0;
  // Copies dealt by chance count toward the total and are pinned, so the swaps below cannot push
  // them out.
  for (std::size_t at = first; at < first + HAND; ++at) {
    if (kind_of(tiles_[at]) != kind) continue;
    pinned_[at] = true;
    ++held;
  }
  std::size_t slot = first;
  for (std::size_t at = 0; at < tiles_.size() && held < copies; ++at) {
    if (in_hand(at) || pinned_[at] || kind_of(tiles_[at]) != kind) continue;
    while (slot < first + HAND && pinned_[slot]) ++slot;
    if (slot == first + HAND) return;  // the hand holds nothing but planted tiles
    std::swap(tiles_[at], tiles_[slot]);
    pinned_[slot] = true;
    ++held;
  }
}

bool Wall::plant_hand(int seat, const std::vector<int>& kinds) {
  const std::size_t first = static_cast<std::size_t>(seat) * HAND;
  for (std::size_t i = 0; i < kinds.size() && i < HAND; ++i) {
    if (!place(first + i, kinds[i])) return false;
  }
  return true;
}

bool Wall::plant_draw(int nth, int kind) {
  return place(next_ + static_cast<std::size_t>(nth), kind);
}

bool Wall::place(std::size_t slot, int kind) {
  // A pinned slot cannot change, so asking for the same kind again succeeds and another kind
  // fails.
  if (pinned_[slot]) return kind_of(tiles_[slot]) == kind;
  if (kind_of(tiles_[slot]) != kind) {
    std::size_t at = 0;
    while (at < tiles_.size() && (pinned_[at] || kind_of(tiles_[at]) != kind)) ++at;
    if (at == tiles_.size()) return false;
    std::swap(tiles_[at], tiles_[slot]);
  }
  pinned_[slot] = true;
  return true;
}

std::vector<int> Wall::dealt(int seat) const {
  const std::size_t first = static_cast<std::size_t>(seat) * HAND;
  return {tiles_.begin() + static_cast<std::ptrdiff_t>(first),
          tiles_.begin() + static_cast<std::ptrdiff_t>(first + HAND)};
}

}  // namespace loggen
