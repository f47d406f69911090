/*
 * Keeps the held tiles as a list and as a count per kind; add and remove change both together, and
 * take goes through remove, so the two agree.
 */
#include "loggen/hand.h"

#include <algorithm>

namespace loggen {

void Hand::add(int tile) {
  tiles_.push_back(static_cast<std::uint8_t>(tile));
  ++counts_[static_cast<std::size_t>(kind_of(tile))];
}

void Hand::remove(int tile) {
  const auto found = std::find(tiles_.begin(), tiles_.end(), static_cast<std::uint8_t>(tile));
  // A tile that is not held leaves list and counts alone.
  if (found == tiles_.end()) return;
  tiles_.erase(found);
  --counts_[static_cast<std::size_t>(kind_of(tile))];
}

std::vector<int> Hand::sorted() const {
  std::vector<int> result(tiles_.begin(), tiles_.end());
  std::sort(result.begin(), result.end());
  return result;
}

std::vector<int> Hand::take(int kind, int n) {
  // Works on a copy, since remove erases from the list being searched.
  std::vector<int> taken;
  for (const int tile : tiles_) {
    if (kind_of(tile) == kind) taken.push_back(tile);
  }
  std::sort(taken.begin(), taken.end());
  taken.resize(std::min(taken.size(), static_cast<std::size_t>(n)));
  for (const int tile : taken) remove(tile);
  return taken;
}

std::optional<int> Hand::quad_kind() const {
  for (const int tile : tiles_) {
    if (count(kind_of(tile)) == 4) return kind_of(tile);
  }
  return std::nullopt;
}

}  // namespace loggen
