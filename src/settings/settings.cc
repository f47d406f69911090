/*
 * Keeps the window's values in an INI document in memory and brings that document to and from its
 * file. Loading reads a capped number of bytes, decodes and parses them, and keeps the first
 * reason found why the result may not be all that the file held. That reason bars every later save
 * that would change something. A save edits a copy, which is checked, formatted, encoded and
 * measured before it replaces the file, and only then becomes the current document.
 */
#include "settings/settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "encoding/system_text.h"
#include "settings/text_file.h"

namespace settings {
namespace {

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::optional<std::string> write_settings_file(const std::filesystem::path& file,
                                               const IniDocument& document) {
  // The formatter writes whatever it is given, so this check has to come first. The result of the
  // whole function is a problem, and nothing means that the file was written.
  if (const std::optional<std::string> reason = unwritable_reason(document)) {
    return "the settings cannot be written so that they read back the same: " + *reason;
  }
  const std::optional<std::string> bytes =
      encoding::encode_system_text(format_ini(document, encoding::LINE_END));
  if (!bytes) return "the settings hold characters that the system's text encoding lacks";
  // The next start would read only the lines within the cap and lose the rest.
  if (bytes->size() > MAX_SETTINGS_FILE_BYTES) {
    // A file of exactly the cap, 4194304 bytes, is still accepted, because the reader cuts only
    // what is larger. The encoded bytes are measured, not the UTF-8 text, since they are what the
    // file will hold.
    return "the settings would take " + std::to_string(bytes->size()) + " bytes, more than the " +
           std::to_string(MAX_SETTINGS_FILE_BYTES) + " that the next start reads";
  }
  return replace_file(file, *bytes);
}

// The path as UTF-8 for messages, copied character by character because u8string gives char8_t,
// which std::string does not take directly.
std::string path_text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Why the text `decoded` from `bytes` is not all that the file held, or nothing.
std::optional<std::string> unfaithful_reason(std::string_view bytes, std::string_view decoded) {
  // Text behind the UTF-8 byte order mark is read as UTF-8 on every system.
  const bool faithful = bytes.starts_with(UTF8_BYTE_ORDER_MARK)
                            ? decoded == bytes.substr(UTF8_BYTE_ORDER_MARK.size())
                            : encoding::encode_system_text(decoded) == bytes;
  // Text without the mark is encoded again and must give the same bytes. An encoding that fails
  // returns nothing, which never equals the bytes, so it counts as unfaithful too.
  if (!faithful) {
    return "holds bytes that are no text in the system's encoding";
  }
  return std::nullopt;
}

}  // namespace

Settings::Settings(std::filesystem::path file, IniDocument document,
                   std::optional<std::string> not_replaceable)
    : file_(std::move(file)),
      document_(std::move(document)),
      not_replaceable_(std::move(not_replaceable)) {}

Settings Settings::load(std::filesystem::path file) {
  // A missing file gives neither bytes nor a reason, so the document stays empty and a later save
  // may create the file. A failed read gives a reason without bytes, which bars saving.
  TextFileReading reading = read_text_file(file, MAX_SETTINGS_FILE_BYTES);
  IniDocument document;
  std::optional<std::string> lossy = std::move(reading.not_whole);
  if (reading.bytes && reading.bytes->find('\0') != std::string::npos) {
    // No text file (UTF-16 text, for one, is full of NUL bytes): nothing of
    // it is taken for settings.
    if (!lossy) lossy = "holds a NUL byte, so it is not read as text";
  } else if (reading.bytes) {
    // Both later checks run only while no reason is known, so a file cut at the cap is reported as
    // too large and not for what the cut may have caused. The document keeps whatever could be
    // parsed in either case.
    const std::string text = encoding::decode_system_text(*reading.bytes);
    std::size_t lines_passed_over = 0;
    document = parse_ini(text, &lines_passed_over);
    if (!lossy) lossy = unfaithful_reason(*reading.bytes, text);
    if (!lossy && lines_passed_over > 0) {
      lossy = "has " + std::to_string(lines_passed_over) +
              " line(s) that are neither a section, a key nor a comment";
    }
  }
  if (lossy) {
    // The message needs the path, so it is built before `file` is moved into the settings.
    lossy = path_text(file) + " is kept as it is, so that nothing of it is lost: it " + *lossy;
  }
  return Settings(std::move(file), std::move(document), std::move(lossy));
}

// Nothing means that the key or the section is missing; a key stored without text gives an empty
// string. Letter case in `key` does not matter, as the document looks it up in lower case.
std::optional<std::string> Settings::stored(std::string_view key) const {
  return document_.value(SETTINGS_SECTION, key);
}

SaveResult Settings::save(const WindowValues& values) {
  // In the order in which missing keys are added.
  const std::array<std::pair<std::string_view, std::string>, 5> texts{{
      {FOLDER_KEY, values.folder},
      {ROOM_KEY, values.room.decimal()},
      {LENGTH_KEY, values.length.decimal()},
      {PLAYERS_KEY, values.players.decimal()},
      {RECENT_KEY, values.recent},
  }};
  // Changes go to a copy that replaces the settings only once the file holds it.
  IniDocument changed = document_;
  bool any_changed = false;
  for (const auto& [key, text] : texts) {
    // Every value is set even after a change has been found, since the copy must receive all of
    // them.
    if (changed.set(SETTINGS_SECTION, key, text)) any_changed = true;
  }
  for (const auto& [key, text] :
       {std::pair{SINCE_KEY, &values.since}, {UNTIL_KEY, &values.until}}) {
    // An empty end is not added as a new key, but it does overwrite a stored one. Clearing a
    // stored period thus leaves the key with an empty value, and the next save finds that value
    // equal and changes nothing.
    if (text->empty() && !changed.value(SETTINGS_SECTION, key)) continue;
    if (changed.set(SETTINGS_SECTION, key, *text)) any_changed = true;
  }
  // Tested before the bar on replacing, so saving equal values succeeds even for a file that must
  // stay as it is.
  if (!any_changed) return {SaveOutcome::unchanged, {}};
  if (not_replaceable_) return {SaveOutcome::failed, *not_replaceable_};
  if (std::optional<std::string> problem = write_settings_file(file_, changed)) {
    return {SaveOutcome::failed, std::move(*problem)};
  }
  // Reached only after the file was replaced. After a failure the old document remains, so the
  // same values still differ and the next save tries again.
  document_ = std::move(changed);
  return {SaveOutcome::written, {}};
}

WindowValues initial_window_values(const Settings& settings, const EnvironmentLookup& environment) {
  // A stored folder wins even when it is empty; the environment is consulted only when the key is
  // missing.
  std::optional<std::string> folder = settings.stored(FOLDER_KEY);
  return WindowValues{
      .folder = folder ? std::move(*folder) : default_folder(environment),
      .room = IntegerValue::from_stored(settings.stored(ROOM_KEY), DEFAULT_ROOM),
      .length = IntegerValue::from_stored(settings.stored(LENGTH_KEY), DEFAULT_LENGTH),
      .players = IntegerValue::from_stored(settings.stored(PLAYERS_KEY), DEFAULT_PLAYERS),
      .recent = settings.stored(RECENT_KEY).value_or(std::string(DEFAULT_RECENT)),
      .since = normalise_day(settings.stored(SINCE_KEY).value_or("")),
      .until = normalise_day(settings.stored(UNTIL_KEY).value_or("")),
  };
}

}  // namespace settings
