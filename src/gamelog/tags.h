// Cutting a log text into tags.
//
// A tag is one match of <.+?/>, taken left to right without overlap: a "<",
// at least one further character, and the first "/>" after it, with no line
// feed anywhere in between. Text between two tags is skipped.
#pragma once

#include <string_view>

namespace gamelog {

class TagScanner {
 public:
  explicit TagScanner(std::string_view text) : text_(text) {}

  // The next tag, or false when there is none. Linear in the text as a whole.
  bool next(std::string_view& tag);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t close_ = std::string_view::npos;  // last "/>" found, if still ahead
};

// Calls `visit(tag)` for every tag of `text`, in order.
template <typename Visitor>
void for_each_tag(std::string_view text, Visitor&& visit) {
  TagScanner scanner(text);
  std::string_view tag;
  while (scanner.next(tag)) visit(tag);
}

}  // namespace gamelog
