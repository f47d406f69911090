#include "gamelog/pattern_search.h"

#include <cassert>

namespace gamelog {
namespace {

constexpr std::size_t MAX_GROUPS = 8;

std::string_view literal_prefix(const RE2& pattern) {
  const std::string_view text = pattern.pattern();
  return text.substr(0, text.find_first_of("()[].?*+{}|^$\\"));
}

}  // namespace

bool search(const RE2& pattern, std::string_view text, std::string_view* groups,
            std::size_t group_count) {
  assert(group_count <= MAX_GROUPS);
  const std::string_view prefix = literal_prefix(pattern);
  re2::StringPiece whole(text.data(), text.size());
  re2::StringPiece matches[MAX_GROUPS + 1];
  for (std::size_t at = text.find(prefix); at != std::string_view::npos;
       at = text.find(prefix, at + 1)) {
    if (pattern.Match(whole, at, text.size(), RE2::ANCHOR_START, matches,
                      static_cast<int>(group_count + 1))) {
      for (std::size_t i = 0; i < group_count; ++i) {
        groups[i] = std::string_view(matches[i + 1].data(), matches[i + 1].size());
      }
      return true;
    }
  }
  return false;
}

}  // namespace gamelog
