#include "gamelog/tags.h"

#include <cstring>

namespace gamelog {

bool TagScanner::next(std::string_view& tag) {
  const char* const begin = text_.data();
  const std::size_t size = text_.size();
  while (pos_ < size) {
    const void* lt = std::memchr(begin + pos_, '<', size - pos_);
    if (lt == nullptr) break;
    const std::size_t start = static_cast<const char*>(lt) - begin;
    // The earliest "/>" that leaves at least one character after the "<". The
    // one found for an earlier "<" still serves while it lies far enough on,
    // which keeps texts of many lines without "/>" linear.
    if (close_ == std::string_view::npos || close_ < start + 2) close_ = text_.find("/>", start + 2);
    const std::size_t close = close_;
    if (close == std::string_view::npos) break;  // no tag can end anywhere later
    const void* feed = std::memchr(begin + start + 1, '\n', close - start - 1);
    if (feed == nullptr) {
      tag = text_.substr(start, close + 2 - start);
      pos_ = close + 2;
      return true;
    }
    // No tag starts before this line feed: every "<" there meets it before any "/>".
    pos_ = static_cast<const char*>(feed) - begin + 1;
  }
  pos_ = size;
  return false;
}

}  // namespace gamelog
