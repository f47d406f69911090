// Reading what a tag's attributes hold: an attribute found by its name, a list cut at its
// commas, and the numbers the service writes.
//
// A number converts only when it is what the service writes: ASCII digits (with a leading "-"
// where a signed value is allowed) within the range its reader names, or for fractional values
// digits with an optional "." and digits and a finite value. A value that does not convert
// counts as if its attribute were missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gamelog {

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The first place of `key` (a blank, the name, '=' and the opening quote) in `tag`. Looked for
// by what follows its blank, which a tag holds far fewer times than it holds blanks, each place
// then checked for the blank before it.
inline std::size_t find_key(std::string_view tag, std::string_view key) {
  const std::string_view rest = key.substr(1);
  for (std::size_t at = tag.find(rest, 1); at != std::string_view::npos;
       at = tag.find(rest, at + 1)) {
    if (tag[at - 1] == key[0]) return at - 1;
  }
  return std::string_view::npos;
}

// The text between `key` and the closing quote; none without the key or the quote.
inline std::optional<std::string_view> attribute(std::string_view tag, std::string_view key) {
  const std::size_t at = find_key(tag, key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t begin = at + key.size();
  const std::size_t end = tag.find('"', begin);
  if (end == std::string_view::npos) return std::nullopt;
  return tag.substr(begin, end - begin);
}

// Calls `take(piece)` with each comma-separated piece of `list`, in order, an empty one between
// two commas included; false as soon as `take` refuses one.
template <typename Take>
bool for_each_piece(std::string_view list, Take&& take) {
  for (;;) {
    const std::size_t comma = list.find(',');
    if (!take(list.substr(0, comma))) return false;
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}

// The most digits that short_number() reads: nine never overflow 32 bits.
inline constexpr std::size_t MAX_SHORT_DIGITS = 9;

// One to nine ASCII digits. Read by hand: nearly every tag of a round holds such a number.
inline std::optional<std::uint32_t> short_number(std::string_view text) {
  if (text.empty() || text.size() > MAX_SHORT_DIGITS) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

// ASCII digits, optionally preceded by "-", within the signed 32-bit range.
[[nodiscard]] std::optional<std::int32_t> to_int(std::string_view text);

// Digits, optionally followed by "." and digits (an optional leading "-"),
// with a finite double value, correctly rounded.
[[nodiscard]] std::optional<double> to_fraction(std::string_view text);

// A piece of a list of codes: ASCII digits within the signed 32-bit range.
[[nodiscard]] std::optional<std::int32_t> to_list_item(std::string_view piece);

// True when every piece of the list converts; an empty piece (from a doubled
// or trailing comma) does not. A list is checked whole before any of it counts.
[[nodiscard]] bool is_valid_list(std::string_view list);

// Calls `visit(number, value)` for every piece, numbered from 1. Only for
// lists that is_valid_list accepted.
template <typename Visitor>
void for_each_list_item(std::string_view list, Visitor&& visit) {
  std::size_t number = 0;
  for_each_piece(list, [&](std::string_view piece) {
    visit(++number, to_list_item(piece).value_or(0));
    return true;
  });
}

}  // namespace gamelog
