/*
 * Converts attribute text in two steps: a digit check settles the form, then std::from_chars gives
 * the value and has to consume the whole text. List items go through the integer reader, with the
 * sign refused first.
 */
#include "gamelog/attributes.h"

#include <charconv>
#include <cmath>

namespace gamelog {
namespace {

bool all_digits(std::string_view text) {
  // Refusing empty text also rules out "-", "." and "5." in the callers.
  if (text.empty()) return false;
  for (char c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

bool is_zero_integer(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

std::string_view without_minus(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<std::int32_t> to_int(std::string_view text) {
  // Only one minus is dropped, so "--5" fails; from_chars below reads the sign itself.
  if (!all_digits(without_minus(text))) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "2147483648" ends here as out of range, while "-2147483648" still converts.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> to_fraction(std::string_view text) {
  const std::string_view unsigned_part = without_minus(text);
  const std::size_t point = unsigned_part.find('.');
  if (point == std::string_view::npos) {
    if (!all_digits(unsigned_part)) return std::nullopt;
  } else if (!all_digits(unsigned_part.substr(0, point)) ||
             !all_digits(unsigned_part.substr(point + 1))) {
    return std::nullopt;
  }
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // The same error reports too large and too small; a zero integer part, as in "0.00…01" with 400
  // zeros, means too small.
  if (error == std::errc::result_out_of_range && is_zero_integer(unsigned_part.substr(0, point))) {
    // Too small for a double: the value rounds to zero, like any decimal parser's.
    return text.front() == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> to_list_item(std::string_view piece) {
  if (piece.empty() || piece.front() == '-') return std::nullopt;
  return to_int(piece);
}

bool is_valid_list(std::string_view list) {
  // An empty list is one empty piece, so it is not valid.
  return for_each_piece(list,
                        [](std::string_view piece) { return to_list_item(piece).has_value(); });
}

}  // namespace gamelog
