// Dates of games, read from their file names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/day.h"

namespace gamelog {

// When a game was played, to the hour, as its file name tells it; no time zone applies.
struct GameDate {
  calendar::Day day;
  int hour = 0;
};

// The part of a path text after its last separator.
std::string_view file_name_of(std::string_view path_text);

// The date in the first ten bytes of the path's file name, "YYYYMMDDHH" in
// ASCII digits forming a real day and an hour 00 to 23; nothing otherwise.
std::optional<GameDate> game_date(std::string_view path_text);

// "YYYY-MM-DD HH:00".
std::string date_text(const GameDate& date);

}  // namespace gamelog
