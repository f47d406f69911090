// The literal search over log texts, where every attribute search begins.
#pragma once

#include <cstddef>
#include <string_view>

namespace gamelog {

// The first position from `from` on where `needle` begins, or npos.
std::size_t find_literal(std::string_view text, std::string_view needle, std::size_t from = 0);

}  // namespace gamelog
