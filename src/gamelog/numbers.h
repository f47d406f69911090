// Conversion of the numbers that patterns capture.
//
// A group converts only when it is what the service writes: ASCII digits
// (with a leading "-" where the pattern allows one) within the signed 32-bit
// range, or for fractional values digits with an optional "." and digits and
// a finite value. A group that does not convert counts as if its pattern had
// not matched.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gamelog {

// ASCII digits, optionally preceded by "-", within the signed 32-bit range.
std::optional<std::int32_t> to_int(std::string_view text);

// Digits, optionally followed by "." and digits (an optional leading "-"),
// with a finite double value, correctly rounded.
std::optional<double> to_fraction(std::string_view text);

}  // namespace gamelog
