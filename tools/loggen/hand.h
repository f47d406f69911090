// The concealed tiles of one seat, with a count per kind for quick shape tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "loggen/tiles.h"

namespace loggen {

class Rng;

// A concealed hand never holds more than 14 tiles.
constexpr std::size_t MAX_HAND = 14;

class Hand {
 public:
  void add(int tile);
  void remove(int tile);
  int count(int kind) const { return counts_[static_cast<std::size_t>(kind)]; }
  std::size_t size() const { return tiles_.size(); }
  const std::vector<std::uint8_t>& tiles() const { return tiles_; }
  std::vector<int> sorted() const;
  // Removes and returns `n` tiles of `kind`, lowest copies first.
  std::vector<int> take(int kind, int n);
  // The kind of some tile held four times, if any.
  std::optional<int> quad_kind() const;

 private:
  std::vector<std::uint8_t> tiles_;
  std::array<std::uint8_t, KIND_COUNT> counts_{};
};

// What makes a tile worth keeping besides the hand's own shape.
struct KeepContext {
  std::array<bool, KIND_COUNT> valued{};  // honours that give a yaku to this seat
  std::array<bool, KIND_COUNT> dora{};
  std::optional<int> banned_kind;  // just called: the same kind may not go straight back
  bool prefer_terminals = false;   // keep simples, throw terminals and honours
};

// The tile a plain player would throw: the least connected one, ties broken at random.
int least_useful_tile(const Hand& hand, const KeepContext& context, Rng& rng);

}  // namespace loggen
