// Number texts of the reports.
#pragma once

#include <cstdint>
#include <string>

namespace report {

// Decimal digits, with "-" in front when negative.
std::string integer_text(std::int64_t value);

// Fixed point with `decimals` digits after the point, correctly rounded from
// the exact double value (a tie goes to the even digit); a negative value that
// rounds to zero keeps its "-".
std::string fixed_text(double value, int decimals);

// The value truncated toward zero and written as an integer (-0.5 gives "0").
std::string truncated_text(double value);

}  // namespace report
