// Days of the Gregorian calendar as the period filter and the dates of games
// use them: written in ASCII digits, years 1 to 9999, no time zone.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calendar {

struct Day {
  int year = 1;
  int month = 1;
  int day = 1;
  friend auto operator<=>(const Day&, const Day&) = default;
};

// The day when the three numbers form a real one, year 1 to 9999.
std::optional<Day> real_day(int year, int month, int day);

// The number that the whole of `text` writes in ASCII digits (at most 9 of
// them); nothing for an empty text or any other character, full-width digits
// included.
std::optional<int> ascii_number(std::string_view text);

// A day written exactly "YYYY-MM-DD", forming a real day; nothing for any
// other text (surrounding spaces, one-digit months, "/").
std::optional<Day> parse_day(std::string_view text);

// The day of the week: 0 Monday to 6 Sunday.
int weekday(const Day& day);

// "YYYY-MM-DD", the text that parse_day reads.
std::string day_text(const Day& day);

// Appends `value` with zeros in front up to `width` digits.
void append_padded(std::string& out, int value, std::size_t width);

}  // namespace calendar
