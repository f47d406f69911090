#include "gamelog/tags.h"

#include <cstring>

#include "gamelog/byte_search.h"

namespace gamelog {

bool TagScanner::next(Tag& tag) {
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
    for (;; ++p) {
      p = find_tag_delimiter(text_, p);
      if (p >= size) break;
      const char c = begin[p];
      if (c == '\n' || (c == '>' && begin[p - 1] == '/' && p >= start + 3)) break;
      if (c == '<') single_element = false;
    }
    if (p >= size) break;  // no "/>" anywhere later: no tag can end
    if (begin[p] == '\n') {
      pos_ = p + 1;
      continue;
    }
    tag.text = text_.substr(start, p + 1 - start);
    tag.single_element = single_element;
    pos_ = p + 1;
    return true;
  }
  pos_ = size;
  return false;
}

}  // namespace gamelog
