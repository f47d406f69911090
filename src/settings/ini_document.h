// The INI text of the settings file: its document model, reader and writer.
//
// Reading never fails: a line that cannot be placed is passed over. Writing
// produces only text that reads back as the same document; a document that
// cannot be written that way is refused with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

  bool operator==(const IniDocument&) const = default;

 private:
  IniSection& section_named(std::string_view name);  // added when missing

  std::vector<IniSection> sections_;
};

IniDocument parse_ini(std::string_view text);

// Why `document` cannot be written so that it reads back unchanged (a key
// holding a delimiter, a value with blanks at either end, ...), or nothing.
std::optional<std::string> unwritable_reason(const IniDocument& document);

// The text of a writable document, lines ended by `line_end`.
std::string format_ini(const IniDocument& document, std::string_view line_end);

}  // namespace settings
