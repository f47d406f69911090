// The five result tables of the winning-hand report.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "hands/tally.h"
#include "report/model.h"

namespace hands {

inline constexpr int BASE_T_WIDTH = 70;
inline constexpr int BASE_T_WIDTH2 = 90;
inline constexpr int BASE_B_WIDTH = 60;
inline constexpr std::size_t RJUST = 6;

struct Yaku {
  std::int32_t code;
  std::string_view label;
};

// Yaku code to label, in display order: 0 to 35, 37 to 51, 99, then the dora codes.
extern const std::array<Yaku, 55> YAKU;

report::Report build_report(const Counters& counters);

}  // namespace hands
