// The draw and discard tags, <T12/> to <G12/>: nearly every tag of a round, read where the
// replay's loop reads its tags, without a call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamelog/attributes.h"
#include "gamelog/patterns.h"
#include "replay/event.h"
#include "replay/tiles.h"

namespace replay::tile_tag {

inline constexpr std::array<char, 4> DISCARD_LETTERS = {'D', 'E', 'F', 'G'};

// What the letter after "<" of a draw or discard tag says: the event and the seat; kind none
// for every other byte.
struct TileLetter {
  EventKind kind = EventKind::none;
  std::uint8_t seat = 0;
};

inline constexpr auto TILE_LETTERS = [] {
  std::array<TileLetter, 256> letters{};
  for (std::size_t s = 0; s < DISCARD_LETTERS.size(); ++s) {
    const auto seat = static_cast<std::uint8_t>(s);
    letters[static_cast<unsigned char>(gamelog::DRAW_LETTERS[s])] = {EventKind::draw, seat};
    letters[static_cast<unsigned char>(DISCARD_LETTERS[s])] = {EventKind::discard, seat};
  }
  return letters;
}();

// A number of `digits` digits whose value is `value` is a tile id: one to nine digits, as
// short_number() takes, and an id below 136.
inline bool names_tile(std::size_t digits, std::uint32_t value) {
  return digits > 0 && digits <= gamelog::MAX_SHORT_DIGITS && value < TILE_COUNT;
}

// The value of the `count` digits from `first` when every one is a digit, std::nullopt when one
// is not; `count` from 1 to 3, as every tile id has, and three bytes readable from `first`.
// All three are read and the ones past the digits count for nothing, without a branch on
// their number, which changes from one tag to the next.
inline std::optional<std::uint32_t> short_id(const char* first, std::size_t count) {
  const auto digit = [first](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(first[i])) - '0';
  };
  const std::uint32_t a = digit(0);
  const std::uint32_t b = digit(1);
  const std::uint32_t c = digit(2);
  const std::uint32_t has_b = count >= 2;
  const std::uint32_t has_c = count >= 3;
  if ((a > 9) | (has_b & (b > 9)) | (has_c & (c > 9))) return std::nullopt;
  return (a * (1 + 9 * has_b) + b * has_b) * (1 + 9 * has_c) + c * has_c;
}

// The value of `digits`, when every byte is a digit; std::nullopt when one is not.
inline std::optional<std::uint32_t> long_id(std::string_view digits) {
  std::uint32_t id = 0;
  for (const char c : digits) {
    if (!gamelog::is_digit(c)) return std::nullopt;
    id = id * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return id;
}

// A draw or discard tag, if `text` (of two bytes or more) is one: <L12/>, the letter and
// nothing but digits up to the closing "/>". Digits that name no tile make a draw or discard
// that does not read.
inline bool read(std::string_view text, Event& event) {
  constexpr std::size_t FRAME = 4;  // "<", the letter, "/>"
  constexpr std::size_t SHORT = 3;
  const TileLetter letter = TILE_LETTERS[static_cast<unsigned char>(text[1])];
  if (letter.kind == EventKind::none || text.size() <= FRAME) return false;
  const std::string_view digits = text.substr(2, text.size() - FRAME);
  // The "/>" after the digits leaves three bytes to read from the first digit on.
  const std::optional<std::uint32_t> id =
      digits.size() <= SHORT ? short_id(digits.data(), digits.size()) : long_id(digits);
  if (!id) return false;
  event.kind = letter.kind;
  event.seat = letter.seat;
  event.readable = names_tile(digits.size(), *id);
  event.tile = event.readable ? static_cast<std::uint8_t>(*id) : 0;
  return true;
}

}  // namespace replay::tile_tag
