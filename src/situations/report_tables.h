// The tables of the situations report, made from its figures.
#pragma once

#include <vector>

#include "report/model.h"

namespace situations {

// Column 1: what was counted and the last round; column 2: facing riichi and the dealer
// rounds; column 3: placements by seat, hour band and weekday. A share shows its value, its
// count out of its denominator and its interval; a mean its value and what it is out of; a
// count the count.
std::vector<report::Table> build_tables(const std::vector<report::Figure>& figures);

}  // namespace situations
