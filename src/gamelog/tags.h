// Cutting a log text into tags.
//
// A tag is one match of <.+?/>, taken left to right without overlap: a "<",
// at least one further character, and the first "/>" after it, with no line
// feed anywhere in between. Text between two tags is skipped.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/simd.h"

namespace gamelog {

struct Tag {
  std::string_view text;
  // True when the tag holds no "<" but its first: one element, so a marker
  // such as "<INIT" is in the tag exactly when the tag begins with it. Only
  // the first tag of a log, which swallows the root element, is otherwise.
  bool single_element = true;

  // The substring test of a "<"-marker, answered from the start of a
  // one-element tag without searching it.
  bool has_element(std::string_view marker) const {
    return single_element ? begins_with(text, marker) : text.find(marker) != std::string_view::npos;
  }

  // A prefix test that compiles to a few compares for a constant prefix.
  static bool begins_with(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::memcmp(text.data(), prefix.data(), prefix.size()) == 0;
  }
};

// The scanner marks the places that matter for 64 characters at a time and
// then walks the marks: going from one tag to the next waits on no search.
class TagScanner {
 public:
  explicit TagScanner(std::string_view text) : text_(text) {}

  // The next tag, or false when there is none. Linear in the text as a whole:
  // every character is looked at once.
  bool next(Tag& tag);

 private:
  static constexpr std::size_t BLOCK = 64;

  // The places in the block at `block_` that can change the scan: "<", a
  // line feed, and a ">" right after a "/". Everything else is passed over.
  std::uint64_t block_delimiters();

  std::string_view text_;
  std::size_t block_ = 0;  // start of the block whose places are `pending_`
  std::size_t next_block_ = 0;
  std::uint64_t pending_ = 0;
  bool slash_before_ = false;  // the byte before the next block is "/"
  bool inside_ = false;        // a "<" has opened a tag that has not ended
  bool single_element_ = true;
  std::size_t start_ = 0;
};

inline std::uint64_t TagScanner::block_delimiters() {
  const char* data = text_.data() + next_block_;
  alignas(16) char padded[BLOCK];
  const std::size_t left = text_.size() - next_block_;
  if (left < BLOCK) {
    // The last block: zero bytes, which are no delimiters, after the text.
    std::memset(padded, 0, BLOCK);
    std::memcpy(padded, data, left);
    data = padded;
  }
  std::uint64_t opening_or_line = 0;
  std::uint64_t closing = 0;
  std::uint64_t slash = 0;
#ifdef HAINERIA_SSE2
  const __m128i lt = _mm_set1_epi8('<');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i gt = _mm_set1_epi8('>');
  const __m128i sl = _mm_set1_epi8('/');
  const auto mask_of = [](__m128i matches) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(matches)));
  };
  for (std::size_t i = 0; i < BLOCK; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    opening_or_line |= mask_of(_mm_or_si128(_mm_cmpeq_epi8(bytes, lt), _mm_cmpeq_epi8(bytes, lf)))
                       << i;
    closing |= mask_of(_mm_cmpeq_epi8(bytes, gt)) << i;
    slash |= mask_of(_mm_cmpeq_epi8(bytes, sl)) << i;
  }
#else
  for (std::size_t i = 0; i < BLOCK; ++i) {
    const char c = data[i];
    opening_or_line |= static_cast<std::uint64_t>(c == '<' || c == '\n') << i;
    closing |= static_cast<std::uint64_t>(c == '>') << i;
    slash |= static_cast<std::uint64_t>(c == '/') << i;
  }
#endif
  const std::uint64_t after_slash = (slash << 1) | (slash_before_ ? 1 : 0);
  slash_before_ = (slash >> 63) != 0;
  block_ = next_block_;
  next_block_ += BLOCK;
  return opening_or_line | (closing & after_slash);
}

inline bool TagScanner::next(Tag& tag) {
  const char* const begin = text_.data();
  for (;;) {
    while (pending_ == 0) {
      if (next_block_ >= text_.size()) return false;  // no "/>" left to end a tag
      pending_ = block_delimiters();
    }
    const std::size_t p = block_ + static_cast<std::size_t>(std::countr_zero(pending_));
    pending_ &= pending_ - 1;
    const char c = begin[p];
    if (c == '<') {
      if (!inside_) {
        inside_ = true;
        single_element_ = true;
        start_ = p;
      } else {
        single_element_ = false;
      }
    } else if (c == '\n') {
      // No tag starts before a line feed and ends after it.
      inside_ = false;
    } else if (inside_ && p >= start_ + 3) {
      // "/>" with at least one character between it and the "<".
      inside_ = false;
      tag.text = std::string_view(begin + start_, p + 1 - start_);
      tag.single_element = single_element_;
      return true;
    }
  }
}

// Calls `visit(tag)` for every tag of `text`, in order.
template <typename Visitor>
void for_each_tag(std::string_view text, Visitor&& visit) {
  TagScanner scanner(text);
  Tag tag;
  while (scanner.next(tag)) visit(tag);
}

}  // namespace gamelog
