// A round's shuffled tiles: the hands dealt, the live wall drawn from the front, the dead
// wall's dora indicators. A kan's or kita's replacement tile comes from the live wall's far
// end, which keeps the dead wall at fourteen tiles as the rules do.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace loggen {

class Rng;

class Wall {
 public:
  Wall(bool three_player, Rng& rng);

  // Swaps tiles of `kind` into `seat`'s dealt hand so that the seat starts with `copies` of
  // them; tiles planted before stay where they are.
  void plant(int seat, int kind, int copies);
  // Deals `seat` exactly these 13 kinds. False when the wall has no free copy left of one of
  // them (the hand is then only partly planted).
  bool plant_hand(int seat, const std::vector<int>& kinds);
  // Makes the `nth` tile drawn from the live wall (0: the first) one of `kind`.
  bool plant_draw(int nth, int kind);
  std::vector<int> dealt(int seat) const;

  int live_left() const { return static_cast<int>(end_ - next_); }
  int draw() { return tiles_[next_++]; }
  int replacement() { return tiles_[--end_]; }

  static constexpr int MAX_INDICATORS = 5;
  int dora_indicator(int i) const { return tiles_[dead_start() + 2 * i]; }
  int ura_indicator(int i) const { return tiles_[dead_start() + 2 * i + 1]; }

 private:
  static constexpr std::size_t HAND = 13;
  static constexpr std::size_t DEAD_WALL = 14;
  std::size_t dead_start() const { return tiles_.size() - DEAD_WALL; }
  // Swaps a free tile of `kind` into `slot` and keeps it there.
  bool place(std::size_t slot, int kind);

  std::vector<std::uint8_t> tiles_;
  std::vector<bool> pinned_;  // planted tiles that later plants leave alone
  std::size_t next_;
  std::size_t end_;
};

}  // namespace loggen
