// Cutting a log text into tags.
//
// A tag is one match of <.+?/>, taken left to right without overlap: a "<",
// at least one further character, and the first "/>" after it, with no line
// feed anywhere in between. Text between two tags is skipped.
#pragma once

#include <cstddef>
#include <string_view>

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
    return single_element ? text.starts_with(marker) : text.find(marker) != std::string_view::npos;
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

// Calls `visit(tag)` for every tag of `text`, in order.
template <typename Visitor>
void for_each_tag(std::string_view text, Visitor&& visit) {
  TagScanner scanner(text);
  Tag tag;
  while (scanner.next(tag)) visit(tag);
}

}  // namespace gamelog
