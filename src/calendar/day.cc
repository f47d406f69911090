/*
 * Validates, parses and formats calendar dates and finds their weekday. Parsing reads the digit
 * groups first and then has the date checked against the calendar, so a day obtained that way
 * exists and lies in the years 1 to 9999. The weekday and the text are worked out without checking
 * the day again.
 */
#include "calendar/day.h"

#include <array>
#include <charconv>

namespace calendar {
namespace {

// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool is_leap_year(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month indexes the array, so it must already be known to lie in 1 to 12.
int days_in_month(int year, int month) {
  constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : DAYS[static_cast<std::size_t>(month - 1)];
}

// Nine digits reach at most 999,999,999, below the 2,147,483,647 of a 32-bit int; ten could
// overflow.
constexpr std::size_t MAX_DIGITS = 9;  // what an int holds whatever its digits

}  // namespace

std::optional<Day> real_day(int year, int month, int day) {
  // The order matters: the month is tested before its length is looked up.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > days_in_month(year, month)) {
    return std::nullopt;
  }
  return Day{year, month, day};
}

// Accepts digits alone, so a sign or a space gives no value, while leading zeros are fine: "007"
// gives 7.
std::optional<int> ascii_number(std::string_view text) {
  if (text.empty() || text.size() > MAX_DIGITS) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<Day> parse_day(std::string_view text) {
  // The length is tested first, which makes the positions read after it valid.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = ascii_number(text.substr(0, 4));
  const auto month = ascii_number(text.substr(5, 2));
  const auto day = ascii_number(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  return real_day(*year, *month, *day);
}

int weekday(const Day& day) {
  // Days since 0001-01-01, a Monday, of the proleptic Gregorian calendar.
  const int years_before = day.year - 1;
  // Each earlier year adds 365 days, and each leap year among them one more. For 2024-01-01 that
  // is 2023 * 365 + 505 - 20 + 5 = 738,885, a multiple of 7, hence a Monday.
  int days = years_before * 365 + years_before / 4 - years_before / 100 + years_before / 400;
  for (int month = 1; month < day.month; ++month) days += days_in_month(day.year, month);
  days += day.day - 1;
  // 0 stands for Monday and 6 for Sunday.
  return days % 7;
}

std::string day_text(const Day& day) {
  std::string text;
  append_padded(text, day.year, 4);
  text += '-';
  append_padded(text, day.month, 2);
  text += '-';
  append_padded(text, day.day, 2);
  return text;
}

// The buffer holds the longest 32-bit int, 11 characters with its sign. The conversion writes no
// terminator, so the length comes from the end pointer. A value wider than the width is written in
// full, never cut.
void append_padded(std::string& out, int value, std::size_t width) {
  char buffer[12];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  const auto length = static_cast<std::size_t>(end - buffer);
  if (length < width) out.append(width - length, '0');
  out.append(buffer, length);
}

}  // namespace calendar
