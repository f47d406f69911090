// Numbers as the log writes them, shared by the log text and the manifest.
#pragma once

#include <string>

namespace loggen {

void append_number(std::string& out, long long value);
// `value` rounded to `decimals` (1 or 2) places and written with exactly that many,
// e.g. 2174.90 or -20.0.
void append_fixed(std::string& out, double value, int decimals);

}  // namespace loggen
