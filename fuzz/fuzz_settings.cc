// The settings file: any text read, written and read again, and the five
// window values saved into it and loaded back.
//
// The input is the settings file's text up to its first NUL byte; after it,
// NUL-separated, come the five values to save (folder, room, length, player
// count, recent games), each optional. Whatever the text, what was read can
// be written so that it reads back the same; a save either writes a file
// from which the next start gets the saved values, or leaves the old file as
// it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/system_text.h"
#include "fuzz_support.h"
#include "settings/ini_document.h"
#include "settings/settings.h"
#include "settings/window_values.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using settings::IniDocument;
using settings::IntegerValue;
using settings::SaveOutcome;
using settings::Settings;
using settings::WindowValues;

constexpr std::size_t VALUE_COUNT = 5;
constexpr std::string_view BLANKS = " \t\r\v\f";

std::optional<std::string> fixed_environment(std::string_view name) {
  if (name == "HOMEDRIVE") return "C:";
  if (name == "HOMEPATH") return "\\Users\\player";
  return std::nullopt;
}

// A value as the next start reads it: the blanks around its first line, which
// the key line shares, are dropped.
std::string read_back(std::string_view value) {
  const std::size_t line_end = value.find('\n');
  std::string_view first_line = value.substr(0, line_end);
  const std::size_t first = first_line.find_first_not_of(BLANKS);
  first_line = first == std::string_view::npos
                   ? std::string_view()
                   : first_line.substr(first, first_line.find_last_not_of(BLANKS) - first + 1);
  std::string result(first_line);
  if (line_end != std::string_view::npos) result += value.substr(line_end);
  return result;
}

IniDocument read_back(const IniDocument& document) {
  IniDocument result;
  for (const settings::IniSection& section : document.sections()) {
    result.add_section(section.name);
    for (const settings::IniEntry& entry : section.entries) {
      result.set(section.name, entry.key, read_back(entry.value));
    }
  }
  return result;
}

void check_document(std::string_view text) {
  const IniDocument document = settings::parse_ini(text);
  fuzz::check(!settings::unwritable_reason(document), "whatever was read can be written");
  for (const std::string_view line_end : {"\n", "\r\n"}) {
    fuzz::check(settings::parse_ini(settings::format_ini(document, line_end)) == document,
                "what was written reads back the same");
  }
}

std::vector<std::string_view> value_pieces(std::string_view rest) {
  std::vector<std::string_view> pieces;
  while (pieces.size() < VALUE_COUNT && !rest.empty()) {
    const std::size_t end = rest.find('\0');
    pieces.push_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return pieces;
}

// The values to save: the start values, with each piece given in its place.
WindowValues changed_values(WindowValues values, const std::vector<std::string_view>& pieces) {
  const std::array<IntegerValue*, 3> filters = {&values.room, &values.length, &values.players};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i == 0) {
      values.folder = encoding::decode_system_text(pieces[i]);
    } else if (i == VALUE_COUNT - 1) {
      values.recent = settings::normalise_recent(pieces[i]);
    } else if (const std::optional<IntegerValue> value = IntegerValue::from_text(pieces[i])) {
      *filters[i - 1] = *value;
    }
  }
  return values;
}

std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void check_save(std::string_view text, const std::vector<std::string_view>& pieces) {
  // Removed when the process ends normally.
  static const test_support::TempDir folder;
  const fs::path file = folder.path() / settings::SETTINGS_FILE;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    fuzz::check(static_cast<bool>(out), "the settings file can be written");
  }
  Settings loaded = Settings::load(file);
  const IniDocument before = loaded.document();
  const WindowValues values =
      changed_values(settings::initial_window_values(loaded, fixed_environment), pieces);

  const SaveOutcome outcome = loaded.save(values).outcome;
  fuzz::check(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()) == 1,
              "a save leaves no other file behind");
  if (outcome != SaveOutcome::written) {
    fuzz::check(file_bytes(file) == text, "a save that writes nothing leaves the file whole");
    fuzz::check(loaded.document() == before, "a save that writes nothing changes no setting");
    return;
  }

  Settings reloaded = Settings::load(file);
  fuzz::check(reloaded.document() == read_back(loaded.document()),
              "the next start reads what was saved");
  const WindowValues again = settings::initial_window_values(reloaded, fixed_environment);
  fuzz::check(again.folder == read_back(values.folder), "the folder reads back");
  fuzz::check(again.room.decimal() == values.room.decimal() &&
                  again.length.decimal() == values.length.decimal() &&
                  again.players.decimal() == values.players.decimal(),
              "the filters read back");
  fuzz::check(again.recent == values.recent, "the recent-games limit reads back");
  fuzz::check(reloaded.save(again).outcome == SaveOutcome::unchanged,
              "saving what was read back writes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::as_text(data, size);
  const std::size_t text_end = input.find('\0');
  const std::string_view text = input.substr(0, text_end);
  const std::vector<std::string_view> pieces = value_pieces(
      text_end == std::string_view::npos ? std::string_view() : input.substr(text_end + 1));

  check_document(text);
  check_save(text, pieces);
  return 0;
}
