#include "gamelog/plain_text.h"

#include <cstddef>

#include "platform/simd.h"

// Where the compiler can build a function for AVX2 alone, the test uses it
// on processors that have it, as the literal search does.
#if defined(HAINERIA_SSE2) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define HAINERIA_AVX2_DISPATCH 1
#endif

namespace gamelog {
namespace {

bool is_plain_byte(char c) {
  return static_cast<unsigned char>(c) < 0x80 && c != '\r';
}

bool is_plain_tail(const char* data, std::size_t from, std::size_t size) {
  for (std::size_t p = from; p < size; ++p) {
    if (!is_plain_byte(data[p])) return false;
  }
  return true;
}

#ifdef HAINERIA_AVX2_DISPATCH
__attribute__((target("avx2"))) bool is_plain_ascii_avx2(std::string_view text) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  const __m256i cr = _mm256_set1_epi8('\r');
  // The high bits of all bytes, and the carriage returns, gathered over the
  // whole text and tested once at the end: nearly every text passes.
  __m256i high = _mm256_setzero_si256();
  __m256i returns = _mm256_setzero_si256();
  std::size_t p = 0;
  for (; p + 64 <= size; p += 64) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + p + 32));
    high = _mm256_or_si256(high, _mm256_or_si256(a, b));
    returns = _mm256_or_si256(returns,
                              _mm256_or_si256(_mm256_cmpeq_epi8(a, cr), _mm256_cmpeq_epi8(b, cr)));
  }
  if (_mm256_movemask_epi8(_mm256_or_si256(high, returns)) != 0) return false;
  return is_plain_tail(data, p, size);
}

bool has_avx2() {
  static const bool available = __builtin_cpu_supports("avx2") != 0;
  return available;
}
#endif

}  // namespace

bool is_plain_ascii(std::string_view text) {
#ifdef HAINERIA_AVX2_DISPATCH
  if (has_avx2()) return is_plain_ascii_avx2(text);
#endif
  const char* const data = text.data();
  std::size_t p = 0;
#ifdef HAINERIA_SSE2
  const __m128i cr = _mm_set1_epi8('\r');
  __m128i high = _mm_setzero_si128();
  __m128i returns = _mm_setzero_si128();
  for (; p + 16 <= text.size(); p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    high = _mm_or_si128(high, bytes);
    returns = _mm_or_si128(returns, _mm_cmpeq_epi8(bytes, cr));
  }
  if (_mm_movemask_epi8(_mm_or_si128(high, returns)) != 0) return false;
#endif
  return is_plain_tail(data, p, text.size());
}

}  // namespace gamelog
