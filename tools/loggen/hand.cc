#include "loggen/hand.h"

#include <algorithm>

#include "loggen/random.h"

namespace loggen {
namespace {

int neighbours(const Hand& hand, int kind, int distance) {
  int total = 0;
  for (const int other : {kind - distance, kind + distance}) {
    if (other >= 0 && other < KIND_COUNT && same_suit(kind, other)) total += hand.count(other);
  }
  return total;
}

int keep_value(const Hand& hand, int tile, const KeepContext& context) {
  const int kind = kind_of(tile);
  int value = 6 * (hand.count(kind) - 1);
  if (is_honor(kind)) {
    value += context.valued[static_cast<std::size_t>(kind)] ? 3 : 0;
  } else {
    const int number = kind % 9;
    value += 3 * neighbours(hand, kind, 1) + neighbours(hand, kind, 2);
    value += (number >= 2 && number <= 6) ? 3 : (number == 1 || number == 7) ? 2 : 1;
  }
  if (context.dora[static_cast<std::size_t>(kind)]) value += 1;
  if (is_red_five(tile)) value += 1;
  if (context.prefer_terminals) value += is_terminal_or_honor(kind) ? -20 : 20;
  if (context.banned_kind == kind) value += 100;
  return value;
}

}  // namespace

void Hand::add(int tile) {
  tiles_.push_back(static_cast<std::uint8_t>(tile));
  ++counts_[static_cast<std::size_t>(kind_of(tile))];
}

void Hand::remove(int tile) {
  const auto found = std::find(tiles_.begin(), tiles_.end(), static_cast<std::uint8_t>(tile));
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

int least_useful_tile(const Hand& hand, const KeepContext& context, Rng& rng) {
  const auto& tiles = hand.tiles();
  std::array<int, MAX_HAND> values{};
  const auto end = values.begin() + static_cast<std::ptrdiff_t>(tiles.size());
  for (std::size_t i = 0; i < tiles.size(); ++i) values[i] = keep_value(hand, tiles[i], context);
  const int lowest = *std::min_element(values.begin(), end);
  const auto ties = static_cast<int>(std::count(values.begin(), end, lowest));
  int chosen = ties > 1 ? rng.below(ties) : 0;  // each of the least useful tiles equally likely
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (values[i] == lowest && chosen-- == 0) return tiles[i];
  }
  return tiles.back();
}

}  // namespace loggen
