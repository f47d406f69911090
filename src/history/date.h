// Dates of games, read from their file names, and the days that bound a period.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace history {

// A day of the Gregorian calendar, year 1 to 9999.
struct Day {
  int year = 1;
  int month = 1;
  int day = 1;
  friend auto operator<=>(const Day&, const Day&) = default;
};

// When a game was played, to the hour, as its file name tells it; no time zone applies.
struct GameDate {
  Day day;
  int hour = 0;
};

// The part of a path text after its last separator.
std::string_view file_name_of(std::string_view path_text);

// The date in the first ten bytes of the path's file name, "YYYYMMDDHH" in
// ASCII digits forming a real day and an hour 00 to 23; nothing otherwise.
std::optional<GameDate> game_date(std::string_view path_text);

// "YYYY-MM-DD HH:00".
std::string date_text(const GameDate& date);

// A day written exactly "YYYY-MM-DD" in ASCII digits, forming a real day;
// nothing for any other text (surrounding spaces, one-digit months, "/").
std::optional<Day> parse_day(std::string_view text);

// "YYYY-MM-DD", the text that parse_day reads.
std::string day_text(const Day& day);

}  // namespace history
