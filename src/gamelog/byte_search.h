// Fast byte searches over log texts, the inner loops of every run: 16 bytes
// at a time where the processor has SSE2 (every x86-64), a byte at a time
// elsewhere, with the same results.
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define HAINERIA_SSE2 1
#endif

namespace gamelog {

// The first position from `from` on that holds '>', '\n' or '<', or the text's size.
// Inline: the tag scanner calls it for every tag.
inline std::size_t find_tag_delimiter(std::string_view text, std::size_t from) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t p = from;
#ifdef HAINERIA_SSE2
  // '<' (0x3C) and '>' (0x3E) are the only bytes that become '>' when bit 1
  // is set: one compare finds both.
  const __m128i bit_1 = _mm_set1_epi8(2);
  const __m128i gt = _mm_set1_epi8('>');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; p + 16 <= size; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    const auto hits = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(bytes, bit_1), gt), _mm_cmpeq_epi8(bytes, lf))));
    if (hits != 0) return p + static_cast<std::size_t>(std::countr_zero(hits));
  }
#endif
  for (; p < size; ++p) {
    const char c = data[p];
    if (c == '>' || c == '\n' || c == '<') return p;
  }
  return size;
}

// The first position from `from` on where `needle` begins, or npos.
std::size_t find_literal(std::string_view text, std::string_view needle, std::size_t from = 0);

}  // namespace gamelog
