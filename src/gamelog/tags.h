// Cutting a log text into tags.
//
// A tag is one match of <.+?/>, taken left to right without overlap: a "<",
// at least one further character, and the first "/>" after it, with no line
// feed anywhere in between. Text between two tags is skipped.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "gamelog/byte_search.h"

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

class TagScanner {
 public:
  explicit TagScanner(std::string_view text) : text_(text) {}

  // The next tag, or false when there is none. Linear in the text as a whole:
  // every character is looked at once.
  bool next(Tag& tag);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

inline bool TagScanner::next(Tag& tag) {
  const char* const begin = text_.data();
  const std::size_t size = text_.size();
  while (pos_ < size) {
    std::size_t start = pos_;
    if (begin[start] != '<') {
      const void* lt = std::memchr(begin + start, '<', size - start);
      if (lt == nullptr) break;
      start = static_cast<std::size_t>(static_cast<const char*>(lt) - begin);
    }
    // From the "<" on, the first line feed or "/>" decides. A "/>" needs one
    // character between it and the "<"; a line feed first means that no tag
    // starts anywhere before it, since every "<" there meets it too.
    bool single_element = true;
    std::size_t p = start + 1;
    for (;;) {
      p = find_tag_delimiter(text_, p);
      if (p >= size) {
        pos_ = size;
        return false;  // no "/>" anywhere later: no tag can end
      }
      const char c = begin[p];
      if (c == '>') {
        if (begin[p - 1] == '/' && p >= start + 3) break;
      } else if (c == '<') {
        single_element = false;
      } else {
        break;  // a line feed
      }
      ++p;
    }
    pos_ = p + 1;
    if (begin[p] == '>') {
      tag.text = std::string_view(begin + start, p + 1 - start);
      tag.single_element = single_element;
      return true;
    }
  }
  pos_ = size;
  return false;
}

// Calls `visit(tag)` for every tag of `text`, in order.
template <typename Visitor>
void for_each_tag(std::string_view text, Visitor&& visit) {
  TagScanner scanner(text);
  Tag tag;
  while (scanner.next(tag)) visit(tag);
}

}  // namespace gamelog
