#include "gamelog/pattern_search.h"

#include <cassert>
#include <memory>
#include <utility>
#include <vector>

#include "gamelog/byte_search.h"

namespace gamelog {
namespace {

constexpr std::size_t MAX_GROUPS = 8;

std::string_view literal_prefix(const RE2& pattern) {
  const std::string_view text = pattern.pattern();
  return text.substr(0, text.find_first_of("()[].?*+{}|^$\\"));
}

// Each thread matches with its own copy of a pattern: one shared RE2 object
// serialises its threads on the lock of its automaton cache.
const RE2& for_this_thread(const RE2& shared) {
  thread_local std::vector<std::pair<const RE2*, std::unique_ptr<RE2>>> copies;
  for (const auto& [original, copy] : copies) {
    if (original == &shared) return *copy;
  }
  copies.emplace_back(&shared, std::make_unique<RE2>(shared.pattern(), shared.options()));
  return *copies.back().second;
}

}  // namespace

bool search(const RE2& pattern, std::string_view text, std::string_view* groups,
            std::size_t group_count) {
  assert(group_count <= MAX_GROUPS);
  const std::string_view prefix = literal_prefix(pattern);
  re2::StringPiece whole(text.data(), text.size());
  re2::StringPiece matches[MAX_GROUPS + 1];
  const RE2& own = for_this_thread(pattern);
  for (std::size_t at = find_literal(text, prefix); at != std::string_view::npos;
       at = find_literal(text, prefix, at + 1)) {
    if (own.Match(whole, at, text.size(), RE2::ANCHOR_START, matches,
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
