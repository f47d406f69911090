// UTF-8, the encoding of all text inside the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace encoding {

bool is_valid_utf8(std::string_view bytes);

// The longest text that repair_utf8 can make of `size` bytes.
constexpr std::size_t repaired_size_bound(std::size_t size) {
  return 3 * size;
}

// Writes `bytes` to `out` with every maximal ill-formed subsequence replaced
// by U+FFFD, the way a strict decoder with replacement reads them; returns
// the bytes written. `out` must hold repaired_size_bound(bytes.size()).
std::size_t repair_utf8(std::string_view bytes, char* out);
std::string repaired_utf8(std::string_view bytes);

// Number of code points, an ill-formed byte counting as one.
std::size_t code_point_count(std::string_view bytes);

}  // namespace encoding
