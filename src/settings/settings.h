// The settings file: five of the main window's values kept from one use of
// the program to the next, in the section "SETTINGS" of "haineria.ini" in the
// working folder. Other sections and keys of the file are carried along.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_document.h"
#include "settings/window_values.h"

namespace settings {

inline constexpr std::string_view SETTINGS_FILE = "haineria.ini";
inline constexpr std::string_view SETTINGS_SECTION = "SETTINGS";
// The keys of the five values. The filters' keys are named after the game
// log's attributes: the room after the lobby type bits, the length after
// 東南 (nan), the player count after three-player games (sanma).
inline constexpr std::string_view FOLDER_KEY = "dir";
inline constexpr std::string_view ROOM_KEY = "lobby_type";
inline constexpr std::string_view LENGTH_KEY = "nan";
inline constexpr std::string_view PLAYERS_KEY = "sanma";
inline constexpr std::string_view RECENT_KEY = "recent";
// The period's ends, stored only once a period has been set, so that the
// file of a user who never sets one stays as it was.
inline constexpr std::string_view SINCE_KEY = "since";
inline constexpr std::string_view UNTIL_KEY = "until";

// The program writes a few hundred bytes; of a larger file only the complete
// lines within this many bytes are read, and the file is never replaced.
inline constexpr std::size_t MAX_SETTINGS_FILE_BYTES = std::size_t{4} << 20;

enum class SaveOutcome {
  unchanged,  // every value equals the stored one: the file is not touched
  written,
  failed,  // the file is as it was, and the settings too
};

struct SaveResult {
  SaveOutcome outcome;
  std::string problem;  // why it failed
};

// The settings of the process: loaded once, changed only by saves that reach
// the file, so that they always match what the file holds or held at start.
class Settings {
 public:
  // Never fails. A missing file, one that cannot be read or is no regular
  // file, gives no settings; a damaged one gives what can be read of it.
  static Settings load(std::filesystem::path file);

  // The stored text of a key of the section "SETTINGS".
  std::optional<std::string> stored(std::string_view key) const;

  const IniDocument& document() const { return document_; }

  // Stores the values (`recent` already normalised) and writes the file
  // when any of them differs from what is stored. The file is replaced whole
  // or not at all; after a failure a later save tries again. A file that was
  // not read whole and faithfully (too large, a NUL byte, bytes that are no
  // text, lines that are neither sections, keys nor comments) is never
  // replaced, as the save would lose what the reader could not take in: the
  // save fails and says why.
  [[nodiscard]] SaveResult save(const WindowValues& values);

 private:
  Settings(std::filesystem::path file, IniDocument document,
           std::optional<std::string> not_replaceable);

  std::filesystem::path file_;
  IniDocument document_;
  std::optional<std::string> not_replaceable_;  // why the file must stay as it is
};

// The window's values at start: each stored value, or its default when it is
// missing (or, for a filter, not an integer).
WindowValues initial_window_values(const Settings& settings, const EnvironmentLookup& environment);

}  // namespace settings
