#include "report/format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace report {

std::string integer_text(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

namespace {

#if defined(__SIZEOF_INT128__)
// The powers of ten up to which the short way below is taken.
constexpr std::array<std::uint64_t, 7> POWERS_OF_TEN = {1, 10, 100, 1000, 10000, 100000, 1000000};
// Scaled values below it are taken the short way: their integer part fits with room to spare.
constexpr double SHORT_BELOW = 0x1p52;

// |value|·10^decimals rounded to an integer, a tie to the even one, for a
// finite value that scaled stays below SHORT_BELOW: the double is m·2^e
// with an integer m, so the scaled value is the integer m·10^decimals
// shifted right by -e places (e < 0 below SHORT_BELOW), and the bits
// shifted out decide the rounding exactly.
std::uint64_t scaled_and_rounded(double magnitude, std::uint64_t scale) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int shift = biased == 0 ? 1074 : 1075 - biased;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * scale;
  // Below 2^73, so a shift of 74 or more leaves less than a half.
  if (shift >= 74) return 0;
  const auto whole = static_cast<std::uint64_t>(scaled >> shift);
  const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(whole) << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  return rest > half || (rest == half && whole % 2 == 1) ? whole + 1 : whole;
}
#endif

// The text of std::to_chars for the values that need no general conversion:
// few decimals and a scaled value below SHORT_BELOW; nothing for any other.
std::optional<std::string> short_fixed_text(double value, int decimals) {
#if defined(__SIZEOF_INT128__)
  if (decimals < 0 || static_cast<std::size_t>(decimals) >= POWERS_OF_TEN.size()) return {};
  const double magnitude = std::fabs(value);
  const std::uint64_t scale = POWERS_OF_TEN[static_cast<std::size_t>(decimals)];
  if (!(magnitude * static_cast<double>(scale) < SHORT_BELOW)) return {};  // also NaN, infinities
  char digits[24];
  const auto end =
      std::to_chars(std::begin(digits), std::end(digits), scaled_and_rounded(magnitude, scale)).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  const auto places = static_cast<std::size_t>(decimals);
  std::string text;
  if (std::signbit(value)) text += '-';
  // At least one digit before the point.
  if (length <= places) text.append(places + 1 - length, '0');
  text.append(digits, end);
  if (places > 0) text.insert(text.end() - static_cast<std::ptrdiff_t>(places), '.');
  return text;
#else
  (void)value;
  (void)decimals;
  return {};
#endif
}

}  // namespace

std::string fixed_text(double value, int decimals) {
  if (std::optional<std::string> text = short_fixed_text(value, decimals)) return std::move(*text);
  // Room for the 309 integer digits of the largest double and the fraction.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string truncated_text(double value) {
  const double whole = std::trunc(value);
  return fixed_text(whole == 0 ? 0.0 : whole, 0);
}

}  // namespace report
