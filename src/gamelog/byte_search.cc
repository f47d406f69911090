#include "gamelog/byte_search.h"

#include <bit>
#include <cstring>

#include "platform/simd.h"

// Where the compiler can build a function for AVX2 alone, the literal search
// uses it on processors that have it: half the work per byte of SSE2.
#if defined(HAINERIA_SSE2) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define HAINERIA_AVX2_DISPATCH 1
#endif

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

#ifdef HAINERIA_SSE2
// Checks the places in a block whose first two bytes agree with the needle.
// Returns true, with `found` set, when the search is over.
inline bool check_hits(unsigned hits, std::size_t p, std::string_view text, std::string_view needle,
                       std::size_t& found) {
  const std::size_t last = text.size() - needle.size();
  while (hits != 0) {
    const std::size_t at = p + static_cast<std::size_t>(std::countr_zero(hits));
    if (at > last) {
      found = std::string_view::npos;
      return true;
    }
    if (std::memcmp(text.data() + at, needle.data(), needle.size()) == 0) {
      found = at;
      return true;
    }
    hits &= hits - 1;
  }
  return false;
}
#endif

#ifdef HAINERIA_AVX2_DISPATCH
__attribute__((target("avx2"))) std::size_t find_literal_avx2(std::string_view text,
                                                              std::string_view needle,
                                                              std::size_t p) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  const __m256i first = _mm256_set1_epi8(needle[0]);
  const __m256i second = _mm256_set1_epi8(needle[1]);
  // Long stretches without a candidate, as before an attribute near the end
  // of a log, are passed over 64 bytes per test.
  for (; p + 64 + 1 <= size; p += 64) {
    const auto* at = reinterpret_cast<const __m256i*>(data + p);
    const auto* next = reinterpret_cast<const __m256i*>(data + p + 1);
    const __m256i low = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(at), first),
                                         _mm256_cmpeq_epi8(_mm256_loadu_si256(next), second));
    const __m256i high = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(at + 1), first),
                                          _mm256_cmpeq_epi8(_mm256_loadu_si256(next + 1), second));
    if (_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_or_si256(low, high))) continue;
    std::size_t found = 0;
    if (check_hits(static_cast<unsigned>(_mm256_movemask_epi8(low)), p, text, needle, found) ||
        check_hits(static_cast<unsigned>(_mm256_movemask_epi8(high)), p + 32, text, needle,
                   found)) {
      return found;
    }
  }
  for (; p + 32 + 1 <= size; p += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p + 1));
    const auto hits = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second))));
    std::size_t found = 0;
    if (hits != 0 && check_hits(hits, p, text, needle, found)) return found;
  }
  return text.find(needle, p);
}

bool has_avx2() {
  static const bool available = __builtin_cpu_supports("avx2") != 0;
  return available;
}
#endif

}  // namespace

std::size_t find_literal(std::string_view text, std::string_view needle, std::size_t from) {
  const std::size_t size = text.size();
  const std::size_t length = needle.size();
  if (length > size || from > size - length) return std::string_view::npos;
  if (length < 2) return text.find(needle, from);
#ifdef HAINERIA_AVX2_DISPATCH
  if (has_avx2()) return find_literal_avx2(text, needle, from);
#endif
  std::size_t p = from;
#ifdef HAINERIA_SSE2
  const char* const data = text.data();
  // Places where the first two bytes agree, checked whole.
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i second = _mm_set1_epi8(needle[1]);
  for (; p + BLOCK + 1 <= size; p += BLOCK) {
    const unsigned hits = mask_of(_mm_and_si128(_mm_cmpeq_epi8(load(data + p), first),
                                                _mm_cmpeq_epi8(load(data + p + 1), second)));
    std::size_t found = 0;
    if (hits != 0 && check_hits(hits, p, text, needle, found)) return found;
  }
#endif
  return text.find(needle, p);
}

}  // namespace gamelog
