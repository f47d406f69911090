// The concealed tiles of one seat, with a count per kind for quick shape tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "loggen/tiles.h"

namespace loggen {

// A concealed hand never holds more than 14 tiles.
constexpr std::size_t MAX_HAND = 14;

using KindCounts = std::array<std::uint8_t, KIND_COUNT>;

class Hand {
 public:
  void add(int tile);
  void remove(int tile);
  int count(int kind) const { return counts_[static_cast<std::size_t>(kind)]; }
  const KindCounts& counts() const { return counts_; }
  std::size_t size() const { return tiles_.size(); }
  const std::vector<std::uint8_t>& tiles() const { return tiles_; }
  std::vector<int> sorted() const;
  // Removes and returns `n` tiles of `kind`, lowest copies first.
  std::vector<int> take(int kind, int n);
  // The kind of some tile held four times, if any.
  std::optional<int> quad_kind() const;

 private:
  std::vector<std::uint8_t> tiles_;
  KindCounts counts_{};
};

}  // namespace loggen
