// Fast byte searches over log texts, the inner loops of every run: 16 bytes
// at a time where the processor has SSE2 (every x86-64), a byte at a time
// elsewhere, with the same results.
#pragma once

#include <cstddef>
#include <string_view>

namespace gamelog {

// The first position from `from` on that holds '>', '\n' or '<', or the text's size.
std::size_t find_tag_delimiter(std::string_view text, std::size_t from);

// The first position from `from` on where `needle` begins, or npos.
std::size_t find_literal(std::string_view text, std::string_view needle, std::size_t from = 0);

// True when every byte is below 0x80.
bool is_ascii(std::string_view text);

}  // namespace gamelog
