#include "gamelog/pattern_search.h"

#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "gamelog/byte_search.h"

namespace gamelog {
namespace {

constexpr std::size_t MAX_GROUPS = 8;

// How the groups of a match can be read off the matched text. Asking RE2 for
// the whole match only is several times faster than asking for its groups,
// and for most patterns the groups follow from the match alone.
enum class Layout {
  // name="(g),(g),...": groups of digits (with an optional "-") between
  // literal commas, so the fields between the commas are the groups.
  digit_fields,
  // name="(.+?)": the one group runs from the literal text to the closing quote.
  to_quote,
  // Anything else (a "." between digit runs can be a comma): RE2's own groups.
  general,
};

Layout layout_of(std::string_view rest) {
  if (rest == "(.+?)\"") return Layout::to_quote;
  for (;;) {
    if (rest.starts_with("([0-9]+)")) {
      rest.remove_prefix(8);
    } else if (rest.starts_with("(-?[0-9]+)")) {
      rest.remove_prefix(10);
    } else {
      return Layout::general;
    }
    if (rest == "\"") return Layout::digit_fields;
    if (!rest.starts_with(",")) return Layout::general;
    rest.remove_prefix(1);
  }
}

// A pattern as one thread uses it: its own RE2 object, since one shared
// object serialises its threads on the lock of its automaton cache.
struct ThreadPattern {
  const RE2* shared;
  std::unique_ptr<RE2> own;
  std::string prefix;  // the literal text every match begins with
  Layout layout;
};

const ThreadPattern& for_this_thread(const RE2& shared) {
  thread_local std::vector<ThreadPattern> patterns;
  for (const ThreadPattern& pattern : patterns) {
    if (pattern.shared == &shared) return pattern;
  }
  const std::string& text = shared.pattern();
  const std::size_t prefix_length = text.find_first_of("()[].?*+{}|^$\\");
  patterns.push_back({&shared, std::make_unique<RE2>(text, shared.options()),
                      text.substr(0, prefix_length),
                      layout_of(std::string_view(text).substr(prefix_length))});
  return patterns.back();
}

void split_fields(std::string_view fields, std::string_view* groups, std::size_t group_count) {
  for (std::size_t i = 0; i < group_count; ++i) {
    const std::size_t comma = fields.find(',');
    groups[i] = fields.substr(0, comma);
    fields.remove_prefix(comma == std::string_view::npos ? fields.size() : comma + 1);
  }
}

}  // namespace

bool search(const RE2& pattern, std::string_view text, std::string_view* groups,
            std::size_t group_count) {
  assert(group_count <= MAX_GROUPS);
  const ThreadPattern& own = for_this_thread(pattern);
  const int submatches = own.layout == Layout::general ? static_cast<int>(group_count + 1) : 1;
  const re2::StringPiece whole(text.data(), text.size());
  re2::StringPiece matches[MAX_GROUPS + 1];
  for (std::size_t at = find_literal(text, own.prefix); at != std::string_view::npos;
       at = find_literal(text, own.prefix, at + 1)) {
    if (!own.own->Match(whole, at, text.size(), RE2::ANCHOR_START, matches, submatches)) continue;
    const std::string_view match(matches[0].data(), matches[0].size());
    // Between the literal text and the closing quote.
    const std::string_view inner =
        match.substr(own.prefix.size(), match.size() - own.prefix.size() - 1);
    switch (own.layout) {
      case Layout::digit_fields: split_fields(inner, groups, group_count); break;
      case Layout::to_quote: groups[0] = inner; break;
      case Layout::general:
        for (std::size_t i = 0; i < group_count; ++i) {
          groups[i] = std::string_view(matches[i + 1].data(), matches[i + 1].size());
        }
        break;
    }
    return true;
  }
  return false;
}

}  // namespace gamelog
