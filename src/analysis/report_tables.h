// The tables of the play-analysis report, made from its figures.
#pragma once

#include <vector>

#include "analysis/counters.h"
#include "analysis/figures.h"
#include "report/model.h"

namespace analysis {

// Column 1: what was analysed, the starting hands, tenpai; column 2: riichi; column 3:
// deal-ins and calls; column 4: the by-turn shanten beside the top-room reference. A share
// shows its value, its count out of its denominator and its interval; a mean its value and
// what it is out of; a count the count.
std::vector<report::Table> build_tables(const Counters& counters,
                                        const std::vector<Figure>& figures);

}  // namespace analysis
