// UTF-8 checks for texts read from disk.
#pragma once

#include <cstddef>
#include <string_view>

#include "gamelog/byte_buffer.h"

namespace gamelog {

bool is_valid_utf8(std::string_view text);

// Copies `text` into `out` with every maximal ill-formed subsequence replaced
// by U+FFFD, the way a strict decoder with replacement reads it.
void replace_invalid_utf8(std::string_view text, ByteBuffer& out);

// Number of code points, an ill-formed byte counting as one.
std::size_t code_point_count(std::string_view text);

}  // namespace gamelog
