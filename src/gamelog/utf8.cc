/*
 * Checks, repairs and counts UTF-8 text by stepping through it one sequence at a time. The three
 * public functions share one decoder step whose sign tells good from bad and whose magnitude tells
 * how far to move on, so they agree on where each sequence ends. No state is kept between calls.
 */
#include "gamelog/utf8.h"

#include <cstdint>
#include <cstring>

#include "gamelog/byte_search.h"

namespace gamelog {
namespace {

// Length of the well-formed sequence at `pos`, or of its maximal ill-formed
// subpart as a negative number (at least 1), following Unicode's table of
// well-formed UTF-8 byte sequences.
int sequence_length(const unsigned char* p, std::size_t left) {
  // Reads a byte unconditionally, so callers must have at least one left.
  const unsigned char b0 = p[0];
  if (b0 < 0x80) return 1;
  int need = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    // The narrowed second-byte ranges shut out overlong forms (E0, F0), surrogates (ED) and values
    // above U+10FFFF (F4).
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return -1;
  }
  for (int i = 1; i <= need; ++i) {
    if (static_cast<std::size_t>(i) >= left) return -i;
    const unsigned char b = p[i];
    // The offending byte is not counted, so it is read afresh as a possible start: E2 82 41 gives
    // -2, then 41 gives 1.
    if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return -i;
  }
  return need + 1;
}

bool is_ascii_block(const unsigned char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  if (is_ascii(text)) return true;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // Here i is always at a sequence boundary, so eight ASCII bytes can be skipped whole; the size
    // test keeps the load inside the text.
    if (i + 8 <= size && is_ascii_block(p + i)) {
      i += 8;
      continue;
    }
    const int length = sequence_length(p + i, size - i);
    if (length < 0) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

void replace_invalid_utf8(std::string_view text, ByteBuffer& out) {
  static constexpr char REPLACEMENT[] = "\xEF\xBF\xBD";
  // Each ill-formed byte grows to at most three.
  out.set_size(0);
  out.reserve(text.size() * 3);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  char* dest = out.data();
  std::size_t written = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const int length = sequence_length(p + i, text.size() - i);
    if (length > 0) {
      std::memcpy(dest + written, p + i, static_cast<std::size_t>(length));
      written += static_cast<std::size_t>(length);
      i += static_cast<std::size_t>(length);
    } else {
      std::memcpy(dest + written, REPLACEMENT, 3);
      written += 3;
      i += static_cast<std::size_t>(-length);
    }
  }
  out.set_size(written);
}

std::size_t code_point_count(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const int length = sequence_length(p + i, text.size() - i);
    // Both signs advance by at least one byte, so the loop ends.
    i += static_cast<std::size_t>(length > 0 ? length : -length);
    ++count;
  }
  return count;
}

}  // namespace gamelog
