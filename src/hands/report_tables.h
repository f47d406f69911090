// The five result tables of the winning-hand report.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "hands/tally.h"
#include "report/model.h"

namespace hands {

// Pixel widths of the label and value columns; the yakuman table's labels are longer.
inline constexpr int LABEL_COLUMN_WIDTH = 70;
inline constexpr int YAKUMAN_LABEL_WIDTH = 90;
inline constexpr int VALUE_COLUMN_WIDTH = 60;
// The characters to which value texts are right-justified.
inline constexpr std::size_t VALUE_CHARS = 6;

struct Yaku {
  std::int32_t code;
  std::string_view label;
};

// Yaku code to label, in display order: 0 to 35, 37 to 51, 99 (counted
// yakuman), then the dora codes. Code 36 is shown nowhere.
extern const std::array<Yaku, 55> YAKU;

report::Report build_report(const Counters& counters);

}  // namespace hands
