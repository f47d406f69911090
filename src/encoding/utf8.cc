/*
 * Checks, repairs and counts text that should be UTF-8. One decoder step measures the sequence at
 * a position, and validation, repair and counting walk the bytes with it, so they agree on where
 * each sequence ends. Its sign separates good from bad and its magnitude is never zero, so the
 * walks always advance. Nothing is shared between calls.
 */
#include "encoding/utf8.h"

#include <cstdint>
#include <cstring>

#include "platform/simd.h"

namespace encoding {
namespace {

constexpr char REPLACEMENT_CHARACTER[] = "\xEF\xBF\xBD";

// Length of the well-formed sequence at `p`, or of its maximal ill-formed
// subpart as a negative number (at least 1), following Unicode's table of
// well-formed UTF-8 byte sequences.
int sequence_length(const unsigned char* p, std::size_t left) {
  // Read before any check of `left`, so callers must pass at least one byte.
  const unsigned char lead = p[0];
  if (lead < 0x80) return 1;
  int trail_count = 0;
  unsigned char first_trail_low = 0x80;
  unsigned char first_trail_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail_count = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail_count = 2;
    if (lead == 0xE0) first_trail_low = 0xA0;   // no overlong forms
    if (lead == 0xED) first_trail_high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail_count = 3;
    if (lead == 0xF0) first_trail_low = 0x90;   // no overlong forms
    if (lead == 0xF4) first_trail_high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot begin a sequence; each is skipped alone.
    return -1;
  }
  for (int i = 1; i <= trail_count; ++i) {
    if (static_cast<std::size_t>(i) >= left) return -i;
    const unsigned char low = i == 1 ? first_trail_low : 0x80;
    const unsigned char high = i == 1 ? first_trail_high : 0xBF;
    // The offending byte is not counted, since it may begin a sequence of its own: E2 82 41 gives
    // -2, and the walk resumes at 41.
    if (p[i] < low || p[i] > high) return -i;
  }
  return trail_count + 1;
}

// Log texts are almost always plain ASCII: one quick pass settles them.
bool is_ascii(std::string_view bytes) {
  const char* const data = bytes.data();
  std::size_t p = 0;
#ifdef HAINERIA_SSE2
  // OR keeps any top bit seen in any block, so a single test after the loop is enough.
  __m128i any = _mm_setzero_si128();
  for (; p + 16 <= bytes.size(); p += 16) {
    any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p)));
  }
  if (_mm_movemask_epi8(any) != 0) return false;
#endif
  for (; p < bytes.size(); ++p) {
    if (static_cast<unsigned char>(data[p]) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  if (is_ascii(bytes)) return true;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const int length = sequence_length(p + i, bytes.size() - i);
    if (length < 0) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

// `out` must not overlap `bytes`: a lone bad byte grows to three, so writing can overtake reading.
std::size_t repair_utf8(std::string_view bytes, char* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t written = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const int length = sequence_length(p + i, bytes.size() - i);
    if (length > 0) {
      std::memcpy(out + written, p + i, static_cast<std::size_t>(length));
      written += static_cast<std::size_t>(length);
      i += static_cast<std::size_t>(length);
    } else {
      std::memcpy(out + written, REPLACEMENT_CHARACTER, 3);
      written += 3;
      i += static_cast<std::size_t>(-length);
    }
  }
  return written;
}

std::string repaired_utf8(std::string_view bytes) {
  // Sized for the worst case, then cut to what was written.
  std::string repaired(repaired_size_bound(bytes.size()), '\0');
  repaired.resize(repair_utf8(bytes, repaired.data()));
  return repaired;
}

std::size_t code_point_count(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const int length = sequence_length(p + i, bytes.size() - i);
    // An ill-formed run counts once, matching its single replacement in repair_utf8: E2 82 41
    // counts 2.
    i += static_cast<std::size_t>(length > 0 ? length : -length);
    ++count;
  }
  return count;
}

}  // namespace encoding
