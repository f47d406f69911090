/*
 * Converts hand notation to counts per kind and back, and treats a set of kinds as a hand holding
 * each at most once. Reading gathers digits until a suit letter says which block of kinds they
 * belong to; writing walks the same blocks in order. Text that does not parse throws
 * std::invalid_argument.
 */
#include "hand_text.h"

#include <algorithm>
#include <stdexcept>

namespace replay_test {
namespace {

constexpr std::string_view SUITS = "mpsz";

}  // namespace

replay::TileCounts hand_from_text(std::string_view text) {
  replay::TileCounts hand{};
  std::string numbers;  // digits waiting for their suit
  for (const char c : text) {
    if (c >= '1' && c <= '9') {
      numbers += c;
      continue;
    }
    const std::size_t suit = SUITS.find(c);
    // A letter needs digits before it, so "m" alone throws, as does the "-" that hand_text gives
    // for an empty hand.
    if (suit == std::string_view::npos || numbers.empty()) {
      throw std::invalid_argument(std::string(text));
    }
    for (const char digit : numbers) {
      const int number = digit - '1';
      if (suit == 3 && number >= replay::HONOUR_KINDS) {
        throw std::invalid_argument(std::string(text));
      }
      ++hand[suit * replay::SUIT_LENGTH + number];
    }
    numbers.clear();
  }
  if (!numbers.empty()) throw std::invalid_argument(std::string(text));
  return hand;
}

std::string hand_text(const replay::TileCounts& hand) {
  std::string text;
  for (std::size_t suit = 0; suit < SUITS.size(); ++suit) {
    const int first = static_cast<int>(suit) * replay::SUIT_LENGTH;
    // The honours fill less than a whole block: 27 + 9 = 36 is cut to 34.
    const int last = std::min(first + replay::SUIT_LENGTH, replay::KIND_COUNT);
    bool any = false;
    for (int k = first; k < last; ++k) {
      text.append(hand[k], static_cast<char>('1' + k - first));
      any = any || hand[k] > 0;
    }
    if (any) text += SUITS[suit];
  }
  return text.empty() ? "-" : text;
}

std::uint64_t kinds_from_text(std::string_view text) {
  const replay::TileCounts hand = hand_from_text(text);
  std::uint64_t kinds = 0;
  for (int k = 0; k < replay::KIND_COUNT; ++k) {
    if (hand[k] > 0) kinds |= replay::kind_bit(k);
  }
  return kinds;
}

std::string kinds_text(std::uint64_t kinds) {
  replay::TileCounts hand{};
  for (int k = 0; k < replay::KIND_COUNT; ++k) hand[k] = (kinds >> k) & 1;
  return hand_text(hand);
}

}  // namespace replay_test
