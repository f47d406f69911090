// Sets of tile ids, and a concealed hand kept both as ids and as copies per kind.
//
// The replay checks hands tile by tile (a discard must be a tile the hand holds, a win's tiles
// must be exactly the hand's), while shanten and waits look at kinds only; a hand keeps both so
// that neither has to be worked out from the other at every tag.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "replay/tiles.h"

namespace replay {

// A set of tile ids 0-135 in three words.
class TileSet {
 public:
  bool contains(int tile) const { return (words_[word(tile)] & bit(tile)) != 0; }
  void insert(int tile) { words_[word(tile)] |= bit(tile); }
  void erase(int tile) { words_[word(tile)] &= ~bit(tile); }

  int size() const {
    return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]);
  }
  bool empty() const { return (words_[0] | words_[1] | words_[2]) == 0; }
  // The lowest id; the set must not be empty.
  int first() const {
    for (int w = 0; w < WORDS; ++w) {
      if (words_[w] != 0) return w * BITS + std::countr_zero(words_[w]);
    }
    return TILE_COUNT;
  }

  // The ids of this set that `other` lacks.
  TileSet minus(const TileSet& other) const {
    TileSet rest;
    for (int w = 0; w < WORDS; ++w) rest.words_[w] = words_[w] & ~other.words_[w];
    return rest;
  }

  friend bool operator==(const TileSet&, const TileSet&) = default;

 private:
  static constexpr int BITS = 64;
  static constexpr int WORDS = (TILE_COUNT + BITS - 1) / BITS;
  static constexpr int word(int tile) { return tile / BITS; }
  static constexpr std::uint64_t bit(int tile) { return std::uint64_t{1} << (tile % BITS); }

  std::array<std::uint64_t, WORDS> words_{};
};

// The concealed tiles of one seat.
class ConcealedHand {
 public:
  // False, changing nothing, when the hand holds the tile already.
  bool add(int tile) {
    if (tiles_.contains(tile)) return false;
    tiles_.insert(tile);
    ++kinds_[kind_of(tile)];
    ++size_;
    return true;
  }
  // False, changing nothing, when the hand does not hold the tile.
  bool remove(int tile) {
    if (!tiles_.contains(tile)) return false;
    tiles_.erase(tile);
    --kinds_[kind_of(tile)];
    --size_;
    return true;
  }

  bool holds(int tile) const { return tiles_.contains(tile); }
  const TileSet& tiles() const { return tiles_; }
  const TileCounts& kinds() const { return kinds_; }
  int size() const { return size_; }

 private:
  TileSet tiles_;
  TileCounts kinds_{};
  int size_ = 0;
};

}  // namespace replay
