#include "gamelog/pattern_search.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "encoding/utf8.h"
#include "gamelog/byte_search.h"

namespace gamelog {
namespace {

constexpr std::size_t MAX_GROUPS = 8;

// How the groups of a match can be read off the matched text. Asking RE2 for
// the whole match only is several times faster than asking for its groups,
// and for these patterns the groups follow from the match alone.
enum class Layout {
  // name="(f),(f),...": fields between literal commas, each digits with an
  // optional "-", or digit runs around one character. The fields between the
  // commas are the groups whenever each has its group's shape with a
  // character other than a digit or comma between its digit runs: RE2's
  // greedy runs then end exactly there. Otherwise RE2 gives the groups.
  fields,
  // name="(.+?)": the one group runs from the literal text to the closing quote.
  to_quote,
  // Any other pattern: RE2's own groups.
  general,
};

enum class Field { digits, fraction };

struct PatternShape {
  Layout layout = Layout::general;
  std::vector<Field> fields;
};

PatternShape shape_of(std::string_view rest) {
  if (rest == "(.+?)\"") return {Layout::to_quote, {}};
  PatternShape shape{Layout::fields, {}};
  for (;;) {
    if (rest.starts_with("(-?"))
      rest.remove_prefix(3);
    else if (rest.starts_with("("))
      rest.remove_prefix(1);
    else
      return {};
    if (rest.starts_with("[0-9]+.[0-9]+)")) {
      shape.fields.push_back(Field::fraction);
      rest.remove_prefix(14);
    } else if (rest.starts_with("[0-9]+)")) {
      shape.fields.push_back(Field::digits);
      rest.remove_prefix(7);
    } else {
      return {};
    }
    if (rest == "\"") return shape;
    if (!rest.starts_with(",")) return {};
    rest.remove_prefix(1);
  }
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Moves `at` past a run of digits; false when there is none.
bool skip_digits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && is_digit(text[at])) ++at;
  return at > start;
}

// Splits at the commas when every field has the unambiguous shape of its
// group; the match itself tells nothing more, since RE2 has made it. The
// fields are short: a plain loop beats library searches here.
bool split_fields(std::string_view inner, const std::vector<Field>& fields,
                  std::string_view* groups) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t start = at;
    if (at < inner.size() && inner[at] == '-') ++at;
    if (!skip_digits(inner, at)) return false;
    if (fields[i] == Field::fraction) {
      // One character, a multi-byte one included, between the two digit runs.
      const std::size_t between = at;
      while (at < inner.size() && !is_digit(inner[at]) && inner[at] != ',') ++at;
      if (at == between || encoding::code_point_count(inner.substr(between, at - between)) != 1) {
        return false;
      }
      if (!skip_digits(inner, at)) return false;
    }
    groups[i] = inner.substr(start, at - start);
    if (i + 1 == fields.size()) return at == inner.size();
    if (at >= inner.size() || inner[at] != ',') return false;
    ++at;
  }
  return true;
}

void copy_groups(const re2::StringPiece* matches, std::string_view* groups, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    groups[i] = std::string_view(matches[i + 1].data(), matches[i + 1].size());
  }
}

// A pattern as one thread uses it: its own RE2 object, since one shared
// object serialises its threads on the lock of its automaton cache.
struct ThreadPattern {
  const RE2* shared;
  std::unique_ptr<RE2> own;
  std::string prefix;  // the literal text every match begins with
  PatternShape shape;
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
                      shape_of(std::string_view(text).substr(prefix_length))});
  return patterns.back();
}

}  // namespace

bool search(const RE2& pattern, std::string_view text, std::string_view* groups,
            std::size_t group_count) {
  assert(group_count <= MAX_GROUPS);
  const ThreadPattern& own = for_this_thread(pattern);
  const bool general = own.shape.layout == Layout::general;
  const int all = static_cast<int>(group_count + 1);
  const re2::StringPiece whole(text.data(), text.size());
  re2::StringPiece matches[MAX_GROUPS + 1];
  for (std::size_t at = find_literal(text, own.prefix); at != std::string_view::npos;
       at = find_literal(text, own.prefix, at + 1)) {
    if (!own.own->Match(whole, at, text.size(), RE2::ANCHOR_START, matches, general ? all : 1)) {
      continue;
    }
    if (general) {
      copy_groups(matches, groups, group_count);
      return true;
    }
    const std::string_view match(matches[0].data(), matches[0].size());
    // Between the literal text and the closing quote.
    const std::string_view inner =
        match.substr(own.prefix.size(), match.size() - own.prefix.size() - 1);
    if (own.shape.layout == Layout::to_quote) {
      groups[0] = inner;
    } else if (!split_fields(inner, own.shape.fields, groups)) {
      own.own->Match(whole, at, text.size(), RE2::ANCHOR_START, matches, all);
      copy_groups(matches, groups, group_count);
    }
    return true;
  }
  return false;
}

}  // namespace gamelog
