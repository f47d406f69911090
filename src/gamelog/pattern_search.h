// First-match searches with the RE_* patterns.
#pragma once

#include <re2/re2.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace gamelog {

template <std::size_t N>
using Groups = std::array<std::string_view, N>;

// Finds the first match of `pattern` in `text` and stores its capture groups
// 1..N in `groups`. Every RE_* pattern opens with literal text, so only the
// places where that text occurs are tried; the result is the same as an
// unanchored search, found without running the automaton over the whole text.
bool search(const RE2& pattern, std::string_view text, std::string_view* groups,
            std::size_t group_count);

template <std::size_t N>
bool search(const RE2& pattern, std::string_view text, Groups<N>& groups) {
  return search(pattern, text, groups.data(), N);
}

}  // namespace gamelog
