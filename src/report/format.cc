#include "report/format.h"

#include <charconv>
#include <cmath>

namespace report {

std::string integer_text(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string fixed_text(double value, int decimals) {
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
