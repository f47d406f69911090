/*
 * Formats numbers without locale or streams, so the decimal separator is always a point.
 */
#include "loggen/number_text.h"

#include <charconv>
#include <cmath>

namespace loggen {

void append_number(std::string& out, long long value) {
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void append_fixed(std::string& out, double value, int decimals) {
  const long long scale = decimals == 2 ? 100 : 10;
  const long long scaled = std::llround(value * static_cast<double>(scale));
  const long long magnitude = scaled < 0 ? -scaled : scaled;
  // The sign comes from the rounded value: -0.5 keeps its minus although its whole part is 0,
  // while -0.04 at one decimal gives 0.0.
  if (scaled < 0) out += '-';
  append_number(out, magnitude / scale);
  out += '.';
  const long long fraction = magnitude % scale;
  if (decimals == 2 && fraction < 10) out += '0';
  append_number(out, fraction);
}

}  // namespace loggen
