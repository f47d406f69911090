// The rules for the main window's values as text, shared by the window and
// the command-line report: the recent-games limit, integer filter values and
// the default log folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gamelog/filters.h"

namespace settings {

// The recent-games field after a click on the start button: a plain decimal
// number of ASCII digits without leading zeros, "0" meaning all games.
// "007" gives "7"; anything else that is not such a number gives "0".
std::string normalise_recent(std::string_view text);

// An end of the period (期間) as the window and the settings file keep it:
// a day written YYYY-MM-DD, or "" for an open end. Blanks around a day are
// dropped; any other text gives "".
std::string normalise_day(std::string_view text);

// The games limit of a normalised recent-games text; a number beyond the
// 64-bit range is taken as the largest 64-bit integer.
std::int64_t recent_limit(std::string_view normalised);

// An optional sign and ASCII digits, with a value beyond the 64-bit range
// clamped to it (the filters treat every value past their own range alike).
// Nothing for any other text.
std::optional<std::int64_t> parse_integer(std::string_view text);

// The room, length or player-count filter. It keeps the text that it was
// given, which the window compares with its radio buttons' values, and is
// written back in canonical decimal without passing through a 64-bit number,
// so that a stored value beyond that range survives a save unchanged.
class IntegerValue {
 public:
  explicit IntegerValue(std::int64_t value);

  // Nothing unless `text` is an optional sign and ASCII digits.
  static std::optional<IntegerValue> from_text(std::string_view text);

  // The stored text when it is an integer, else `fallback`.
  static IntegerValue from_stored(const std::optional<std::string>& stored, std::int64_t fallback);

  const std::string& text() const { return text_; }
  // Without "+" and leading zeros; "-0" is "0".
  std::string decimal() const;
  // Clamped to the 64-bit range.
  std::int64_t value() const { return value_; }

  bool operator==(const IntegerValue&) const = default;

 private:
  IntegerValue(std::string text, std::int64_t value);

  std::string text_;
  std::int64_t value_;
};

// The filters of the integers that the settings file keeps and the command
// line takes. Every integer stands for one: a room of 0 or less for every
// room and one above 4 for 一般; a length or player count other than 1 and 2
// for every length and both player counts.
gamelog::RoomFilter room_filter(std::int64_t code);
gamelog::LengthFilter length_filter(std::int64_t code);
gamelog::PlayerFilter player_filter(std::int64_t code);

inline constexpr std::int64_t DEFAULT_ROOM = 0;
inline constexpr std::int64_t DEFAULT_LENGTH = 0;
inline constexpr std::int64_t DEFAULT_PLAYERS = 1;
inline constexpr std::string_view DEFAULT_RECENT = "0";

// The values that the settings file keeps.
struct WindowValues {
  std::string folder;
  IntegerValue room{DEFAULT_ROOM};
  IntegerValue length{DEFAULT_LENGTH};
  IntegerValue players{DEFAULT_PLAYERS};
  std::string recent{DEFAULT_RECENT};
  std::string since{};  // the period's first day, normalised; "" for an open end
  std::string until{};  // its last day

  bool operator==(const WindowValues&) const = default;
};

// Looks up an environment variable: nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

#ifdef _WIN32
inline constexpr std::string_view HOME_VARIABLE = "USERPROFILE";
#else
inline constexpr std::string_view HOME_VARIABLE = "HOME";
#endif

// Written with the system's separator, as the folder field shows it.
#ifdef _WIN32
inline constexpr std::string_view LOG_FOLDER_BELOW_HOME = "\\Documents\\My Tenhou\\log";
#else
inline constexpr std::string_view LOG_FOLDER_BELOW_HOME = "/Documents/My Tenhou/log";
#endif

// HOMEDRIVE directly followed by HOMEPATH, with no separator added, then
// "/Documents/My Tenhou/log" (on Windows "\Documents\My Tenhou\log"); when
// either is not set, the user's home folder in its place.
std::string default_folder(const EnvironmentLookup& environment);

}  // namespace settings
