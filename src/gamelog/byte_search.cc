#include "gamelog/byte_search.h"

#include <cstring>

namespace gamelog {
namespace {

#ifdef HAINERIA_SSE2
constexpr std::size_t BLOCK = 16;

__m128i load(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
unsigned mask_of(__m128i bytes) {
  return static_cast<unsigned>(_mm_movemask_epi8(bytes));
}
#endif

}  // namespace

std::size_t find_literal(std::string_view text, std::string_view needle, std::size_t from) {
  const std::size_t size = text.size();
  const std::size_t length = needle.size();
  if (length > size || from > size - length) return std::string_view::npos;
  if (length < 2) return text.find(needle, from);
  const char* const data = text.data();
  std::size_t p = from;
#ifdef HAINERIA_SSE2
  // Places where the first two bytes agree, checked whole.
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i second = _mm_set1_epi8(needle[1]);
  for (; p + BLOCK + 1 <= size; p += BLOCK) {
    unsigned hits = mask_of(_mm_and_si128(_mm_cmpeq_epi8(load(data + p), first),
                                          _mm_cmpeq_epi8(load(data + p + 1), second)));
    while (hits != 0) {
      const std::size_t at = p + static_cast<std::size_t>(std::countr_zero(hits));
      if (at > size - length) return std::string_view::npos;
      if (std::memcmp(data + at, needle.data(), length) == 0) return at;
      hits &= hits - 1;
    }
  }
#endif
  return text.find(needle, p);
}

bool is_ascii(std::string_view text) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t p = 0;
#ifdef HAINERIA_SSE2
  __m128i any = _mm_setzero_si128();
  for (; p + BLOCK <= size; p += BLOCK) any = _mm_or_si128(any, load(data + p));
  if (mask_of(any) != 0) return false;
#endif
  for (; p < size; ++p) {
    if (static_cast<unsigned char>(data[p]) >= 0x80) return false;
  }
  return true;
}

}  // namespace gamelog
