#include "settings/ini_document.h"

#include <algorithm>

namespace settings {
namespace {

constexpr std::string_view BLANKS = " \t\r\v\f";
constexpr std::string_view LINE_ENDS = "\n\r";
constexpr std::string_view DELIMITERS = "=:";
constexpr std::string_view COMMENT_STARTS = "#;";
constexpr std::string_view KEY_VALUE_SEPARATOR = " = ";

bool is_blank(char c) {
  return BLANKS.find(c) != std::string_view::npos;
}

bool begins_like_comment(std::string_view text) {
  return !text.empty() && COMMENT_STARTS.find(text.front()) != std::string_view::npos;
}

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool is_trimmed(std::string_view text) {
  return trim(text).size() == text.size();
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool is_section_line(std::string_view trimmed_line) {
  return trimmed_line.size() >= 2 && trimmed_line.front() == '[' && trimmed_line.back() == ']';
}

// "%%" stands for "%"; any other "%" is kept, so that every path reads as written.
std::string unescape_percent(std::string_view stored) {
  std::string value;
  value.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    value += stored[i];
    if (stored[i] == '%' && i + 1 < stored.size() && stored[i + 1] == '%') ++i;
  }
  return value;
}

// Why `key` would not read back as itself on a key line, or nullptr.
const char* key_problem(std::string_view key) {
  if (key.empty()) return "is empty";
  if (!is_trimmed(key)) return "begins or ends with a blank";
  if (key.find_first_of(DELIMITERS) != std::string_view::npos) return "holds \"=\" or \":\"";
  if (key.find_first_of(LINE_ENDS) != std::string_view::npos) return "holds a line end";
  if (begins_like_comment(key)) return "begins like a comment";
  return nullptr;
}

// Why `value` would not read back as itself: its first line stands on the key
// line, each further line on a continuation line of its own. Or nullptr.
const char* value_problem(std::string_view key, std::string_view value) {
  // A file that holds a NUL byte is no text file and is not read at all.
  if (value.find('\0') != std::string_view::npos) return "holds a NUL character";
  // A carriage return ends a line on reading, whatever follows it.
  if (value.find('\r') != std::string_view::npos) return "holds a carriage return";
  std::size_t line_end = value.find('\n');
  // Blanks around the first line are written as they are and dropped on
  // reading, as for any value: a folder typed with a trailing blank is kept
  // without it, and the other values of the same save are not lost over it.
  const std::string_view first_line = trim(value.substr(0, line_end));
  if (key.front() == '[' && !first_line.empty() && first_line.back() == ']') {
    return "would make its key line read as a section line";
  }
  while (line_end != std::string_view::npos) {
    const std::size_t start = line_end + 1;
    line_end = value.find('\n', start);
    const std::string_view line = value.substr(start, line_end - start);
    if (line.empty()) return "holds an empty line";
    if (!is_trimmed(line)) return "holds a line that begins or ends with a blank";
    if (begins_like_comment(line)) return "holds a line that begins like a comment";
  }
  return nullptr;
}

// A key line with its continuation lines, kept until the next line that does
// not continue it shows that the value is whole.
struct PendingEntry {
  std::string section;
  std::string key;
  std::string stored_value;
};

}  // namespace

std::optional<std::size_t> IniDocument::find_in(const Index& index, const std::string& name) const {
  if (!index.empty()) comparisons_ += index.bucket_size(index.bucket(name));
  const auto found = index.find(name);
  if (found == index.end()) return std::nullopt;
  return found->second;
}

const IniSection* IniDocument::find_section(std::string_view name) const {
  const std::optional<std::size_t> place = find_in(section_places_, std::string(name));
  return place ? &sections_[*place] : nullptr;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
  const std::optional<std::size_t> section_place = find_in(section_places_, std::string(section));
  if (!section_place) return std::nullopt;
  const std::optional<std::size_t> entry_place =
      find_in(entry_places_[*section_place], lower_case(key));
  if (!entry_place) return std::nullopt;
  return sections_[*section_place].entries[*entry_place].value;
}

std::size_t IniDocument::section_place(std::string_view name) {
  std::string text(name);
  if (const std::optional<std::size_t> place = find_in(section_places_, text)) return *place;
  sections_.push_back(IniSection{text, {}});
  entry_places_.emplace_back();
  section_places_.emplace(std::move(text), sections_.size() - 1);
  return sections_.size() - 1;
}

void IniDocument::add_section(std::string_view name) {
  section_place(name);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  const std::size_t place = section_place(section);
  std::vector<IniEntry>& entries = sections_[place].entries;
  std::string lower_key = lower_case(key);
  if (const std::optional<std::size_t> entry = find_in(entry_places_[place], lower_key)) {
    if (entries[*entry].value == value) return false;
    entries[*entry].value = value;
    return true;
  }
  entry_places_[place].emplace(lower_key, entries.size());
  entries.push_back(IniEntry{std::move(lower_key), std::string(value)});
  return true;
}

IniDocument parse_ini(std::string_view text, std::size_t* lines_passed_over) {
  IniDocument document;
  std::size_t passed_over = 0;
  std::optional<std::string> section;  // none before the first section line
  PendingEntry pending;                // the last key line's entry, while `has_pending`
  bool has_pending = false;
  // Set after a key line, also one that is passed over, so that its
  // continuation lines go with it.
  bool after_key_line = false;

  const auto store_pending = [&] {
    if (has_pending) {
      document.set(pending.section, pending.key, unescape_percent(pending.stored_value));
    }
    has_pending = false;
  };

  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of(LINE_ENDS, start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);

    const std::string_view content = trim(line);
    if (content.empty() || begins_like_comment(content)) continue;
    if (after_key_line && is_blank(line.front())) {
      if (has_pending) {
        (pending.stored_value += '\n') += content;
      } else {
        ++passed_over;
      }
      continue;
    }
    store_pending();
    after_key_line = false;
    if (is_section_line(content)) {
      section = std::string(content.substr(1, content.size() - 2));
      document.add_section(*section);
      continue;
    }
    const std::size_t delimiter = content.find_first_of(DELIMITERS);
    if (delimiter == std::string_view::npos) {  // neither a section nor a key
      ++passed_over;
      continue;
    }
    after_key_line = true;
    const std::string_view key = trim(content.substr(0, delimiter));
    // A key before any section line has nowhere to go.
    if (!section || key.empty()) {
      ++passed_over;
      continue;
    }
    pending =
        PendingEntry{*section, lower_case(key), std::string(trim(content.substr(delimiter + 1)))};
    has_pending = true;
  }
  store_pending();
  if (lines_passed_over != nullptr) *lines_passed_over = passed_over;
  return document;
}

std::optional<std::string> unwritable_reason(const IniDocument& document) {
  for (const IniSection& section : document.sections()) {
    const std::string place = "[" + section.name + "]";
    if (section.name.find_first_of(LINE_ENDS) != std::string::npos) {
      return "the section name " + place + " holds a line end";
    }
    for (const IniEntry& entry : section.entries) {
      if (const char* problem = key_problem(entry.key)) {
        return "the key \"" + entry.key + "\" in " + place + " " + problem;
      }
      if (const char* problem = value_problem(entry.key, entry.value)) {
        return "the value of \"" + entry.key + "\" in " + place + " " + problem;
      }
    }
  }
  return std::nullopt;
}

std::string format_ini(const IniDocument& document, std::string_view line_end) {
  std::string text;
  for (const IniSection& section : document.sections()) {
    ((text += '[') += section.name) += ']';
    text += line_end;
    for (const IniEntry& entry : section.entries) {
      (text += entry.key) += KEY_VALUE_SEPARATOR;
      for (const char c : entry.value) {
        if (c == '%') {
          text += "%%";
        } else if (c == '\n') {
          // A further line of the value goes on a continuation line.
          (text += line_end) += '\t';
        } else {
          text += c;
        }
      }
      text += line_end;
    }
    text += line_end;
  }
  return text;
}

}  // namespace settings
