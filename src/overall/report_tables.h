// The seven result tables of the overall report.
#pragma once

#include <cstdint>

#include "overall/counters.h"
#include "report/model.h"

namespace overall {

inline constexpr int BASE_T_WIDTH = 80;
inline constexpr int BASE_B_WIDTH = 75;
inline constexpr std::size_t RJUST = 8;

// The tables in the order in which the window adds them. `players` is the
// player-count filter of the run.
report::Report build_report(const Counters& counters, std::int64_t players);

}  // namespace overall
