#include "analysis/wait_shape.h"

#include <bit>

namespace analysis {

using replay::TileCounts;

bool only_sets(TileCounts hand) {
  // The lowest kind held begins its sets: as many runs as its count leaves over triplets
  // (three runs from one kind are the same tiles as three triplets).
  for (int k = 0; k < replay::KIND_COUNT; ++k) {
    const int runs = hand[k] % 3;
    if (runs == 0) continue;
    const bool run_fits = k < replay::FIRST_HONOUR && k % replay::SUIT_LENGTH <= 6 &&
                          hand[k + 1] >= runs && hand[k + 2] >= runs;
    if (!run_fits) return false;
    hand[k + 1] = static_cast<std::uint8_t>(hand[k + 1] - runs);
    hand[k + 2] = static_cast<std::uint8_t>(hand[k + 2] - runs);
  }
  return true;
}

bool is_good_shape(const TileCounts& hand, std::uint64_t waits) {
  const int kinds = std::popcount(waits);
  if (kinds != 2) return kinds > 2;
  TileCounts rest = hand;
  for (std::uint64_t left = waits; left != 0; left &= left - 1) {
    const int k = std::countr_zero(left);
    if (rest[k] != 2) return true;
    rest[k] = 0;
  }
  return !only_sets(rest);
}

}  // namespace analysis
