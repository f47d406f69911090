// The INI text of the settings file: its document model, reader and writer.
//
// Reading never fails: a line that cannot be placed is passed over. Writing
// produces only text that reads back as the same document; a document that
// cannot be written that way is refused with the reason.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace settings {

struct IniEntry {
  std::string key;  // lower case
  std::string value;

  bool operator==(const IniEntry&) const = default;
};

struct IniSection {
  std::string name;
  std::vector<IniEntry> entries;  // in the order first read or added

  bool operator==(const IniSection&) const = default;
};

// Sections and keys in the order in which they were first read or added.
// Section names are compared exactly, keys without regard to ASCII letter case.
// Both are found through hash indexes, so that a file of many keys is read in
// time linear in its size.
class IniDocument {
 public:
  const std::vector<IniSection>& sections() const { return sections_; }

  const IniSection* find_section(std::string_view name) const;
  std::optional<std::string> value(std::string_view section, std::string_view key) const;

  // Adds a missing section behind the others and a missing key behind the
  // keys of its section; an existing one keeps its place. Returns whether
  // the document changed.
  bool set(std::string_view section, std::string_view key, std::string_view value);

  // Adds the section behind the others unless it is there.
  void add_section(std::string_view name);

  // How many stored names and keys the lookups so far have compared with the
  // one looked for: the work of finding, which tests and benchmarks watch.
  std::size_t comparisons() const { return comparisons_; }

  bool operator==(const IniDocument& other) const { return sections_ == other.sections_; }

 private:
  using Index = std::unordered_map<std::string, std::size_t>;

  // The place of `name` in `index`, counting the keys that share its bucket.
  std::optional<std::size_t> find_in(const Index& index, const std::string& name) const;
  std::size_t section_place(std::string_view name);  // added when missing

  std::vector<IniSection> sections_;
  Index section_places_;
  std::vector<Index> entry_places_;  // beside sections_: lower-case key -> place
  mutable std::size_t comparisons_ = 0;
};

// Reads an INI text. Line ends are "\n", "\r\n" or a lone "\r". When
// `lines_passed_over` is given, it receives the number of lines that held
// something the document cannot keep: a line that is neither a section, a key
// nor a comment, a key line before any section line or with an empty key, and
// the continuation lines of such a key line.
IniDocument parse_ini(std::string_view text, std::size_t* lines_passed_over = nullptr);

// Why `document` cannot be written so that it reads back unchanged (a key
// holding a delimiter, a value with blanks at either end, ...), or nothing.
[[nodiscard]] std::optional<std::string> unwritable_reason(const IniDocument& document);

// The text of a writable document, lines ended by `line_end`.
std::string format_ini(const IniDocument& document, std::string_view line_end);

}  // namespace settings
