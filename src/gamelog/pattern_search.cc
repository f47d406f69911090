#include "gamelog/pattern_search.h"

#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "gamelog/attributes.h"
#include "gamelog/byte_search.h"
#include "gamelog/per_thread.h"

namespace gamelog {
namespace {

constexpr std::size_t MAX_GROUPS = 8;

// How a match and its groups can be read straight off the text. For these
// patterns the first way a backtracking matcher would try, every quantifier
// taking as much as it can, can be followed by hand; when that way reaches
// the end of the pattern it is the match RE2 reports, groups included. When
// it does not, other ways may still match, and RE2 decides.
enum class Layout {
  // name="(f),(f),...": fields between commas, each digits with an optional
  // "-", or two digit runs around any one character.
  fields,
  // name="(.+?)": the one group runs to the first quote after its first character.
  to_quote,
  // Any other pattern: RE2 alone.
  general,
};

struct Field {
  bool minus = false;     // "-?" before the digits
  bool fraction = false;  // "[0-9]+.[0-9]+" rather than "[0-9]+"
};

struct PatternShape {
  Layout layout = Layout::general;
  std::vector<Field> fields;
};

PatternShape shape_of(std::string_view rest) {
  if (rest == "(.+?)\"") return {Layout::to_quote, {}};
  PatternShape shape{Layout::fields, {}};
  for (;;) {
    Field field;
    if (rest.starts_with("(-?")) {
      field.minus = true;
      rest.remove_prefix(3);
    } else if (rest.starts_with("(")) {
      rest.remove_prefix(1);
    } else {
      return {};
    }
    if (rest.starts_with("[0-9]+.[0-9]+)")) {
      field.fraction = true;
      rest.remove_prefix(14);
    } else if (rest.starts_with("[0-9]+)")) {
      rest.remove_prefix(7);
    } else {
      return {};
    }
    shape.fields.push_back(field);
    if (rest == "\"") return shape;
    if (!rest.starts_with(",")) return {};
    rest.remove_prefix(1);
  }
}

enum class Reading { match, no_match, undecided };

// Moves `at` past a run of digits; false when there is none.
bool skip_digits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && is_digit(text[at])) ++at;
  return at > start;
}

// "." matches one character other than a line feed; only ASCII ones are
// taken here, so that a character is one byte.
bool is_plain_any(char c) {
  return c != '\n' && static_cast<unsigned char>(c) < 0x80;
}

// The fields from `at` on, each run as long as it can be; the shortest-first
// alternatives are left to RE2.
Reading read_fields(std::string_view text, std::size_t at, const std::vector<Field>& fields,
                    std::string_view* groups) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t start = at;
    if (fields[i].minus && at < text.size() && text[at] == '-') ++at;
    if (!skip_digits(text, at)) return Reading::undecided;
    if (fields[i].fraction) {
      if (at >= text.size() || !is_plain_any(text[at])) return Reading::undecided;
      ++at;
      if (!skip_digits(text, at)) return Reading::undecided;
    }
    groups[i] = text.substr(start, at - start);
    const char after = i + 1 == fields.size() ? '"' : ',';
    if (at >= text.size() || text[at] != after) return Reading::undecided;
    ++at;
  }
  return Reading::match;
}

// (.+?)" from `at` on: the shortest run of one character or more that a
// quote follows. A line feed on the way ends every way of matching.
Reading read_to_quote(std::string_view text, std::size_t at, std::string_view* groups) {
  for (std::size_t p = at; p < text.size(); ++p) {
    const char c = text[p];
    if (c == '"' && p > at) {
      groups[0] = text.substr(at, p - at);
      return Reading::match;
    }
    if (c == '\n') return Reading::no_match;
    if (!is_plain_any(c)) return Reading::undecided;
  }
  return Reading::no_match;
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
  std::vector<ThreadPattern>& patterns = per_thread<std::vector<ThreadPattern>>();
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
  const re2::StringPiece whole(text.data(), text.size());
  re2::StringPiece matches[MAX_GROUPS + 1];
  for (std::size_t at = find_literal(text, own.prefix); at != std::string_view::npos;
       at = find_literal(text, own.prefix, at + 1)) {
    const std::size_t after_prefix = at + own.prefix.size();
    Reading reading = Reading::undecided;
    if (own.shape.layout == Layout::fields) {
      reading = read_fields(text, after_prefix, own.shape.fields, groups);
    } else if (own.shape.layout == Layout::to_quote) {
      reading = read_to_quote(text, after_prefix, groups);
    }
    if (reading == Reading::match) return true;
    if (reading == Reading::no_match) continue;
    if (own.own->Match(whole, at, text.size(), RE2::ANCHOR_START, matches,
                       static_cast<int>(group_count + 1))) {
      copy_groups(matches, groups, group_count);
      return true;
    }
  }
  return false;
}

}  // namespace gamelog
