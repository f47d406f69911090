// The names of the round's tags. The statistics count a seat's turns by the first letter of
// a tag's name alone, so the text and the record both take the names from here.
#pragma once

#include <array>
#include <string_view>

#include "loggen/loggen.h"

namespace loggen {

constexpr std::array<std::string_view, 4> DRAW_TAGS = {"T", "U", "V", "W"};
constexpr std::array<std::string_view, 4> DISCARD_TAGS = {"D", "E", "F", "G"};

// T/U/V/W draws, D/E/F/G discards, N calls, DORA, REACH, BYE, and UN for a seat that comes
// back.
std::string_view tag_name(const Event& event);

}  // namespace loggen
