#include "settings/settings.h"

#include <array>
#include <utility>

#include "encoding/system_text.h"
#include "settings/text_file.h"

namespace settings {
namespace {

std::optional<std::string> write_settings_file(const std::filesystem::path& file,
                                               const IniDocument& document) {
  if (const std::optional<std::string> reason = unwritable_reason(document)) {
    return "the settings cannot be written so that they read back the same: " + *reason;
  }
  const std::optional<std::string> bytes =
      encoding::encode_system_text(format_ini(document, encoding::LINE_END));
  if (!bytes) return "the settings hold characters that the system's text encoding lacks";
  return replace_file(file, *bytes);
}

}  // namespace

Settings::Settings(std::filesystem::path file, IniDocument document)
    : file_(std::move(file)), document_(std::move(document)) {}

Settings Settings::load(std::filesystem::path file) {
  const std::optional<std::string> bytes = read_text_file(file, MAX_SETTINGS_FILE_BYTES);
  IniDocument document = bytes ? parse_ini(encoding::decode_system_text(*bytes)) : IniDocument();
  return Settings(std::move(file), std::move(document));
}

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
    if (changed.set(SETTINGS_SECTION, key, text)) any_changed = true;
  }
  if (!any_changed) return {SaveOutcome::unchanged, {}};
  if (std::optional<std::string> problem = write_settings_file(file_, changed)) {
    return {SaveOutcome::failed, std::move(*problem)};
  }
  document_ = std::move(changed);
  return {SaveOutcome::written, {}};
}

WindowValues initial_window_values(const Settings& settings, const EnvironmentLookup& environment) {
  std::optional<std::string> folder = settings.stored(FOLDER_KEY);
  return WindowValues{
      .folder = folder ? std::move(*folder) : default_folder(environment),
      .room = IntegerValue::from_stored(settings.stored(ROOM_KEY), DEFAULT_ROOM),
      .length = IntegerValue::from_stored(settings.stored(LENGTH_KEY), DEFAULT_LENGTH),
      .players = IntegerValue::from_stored(settings.stored(PLAYERS_KEY), DEFAULT_PLAYERS),
      .recent = settings.stored(RECENT_KEY).value_or(std::string(DEFAULT_RECENT)),
  };
}

}  // namespace settings
