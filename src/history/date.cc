/*
 * Reads a game's day and hour from the start of its file name, and converts days from and to text.
 * Both readers take digits from fixed positions and pass them through one calendar check, so a day
 * they return really exists. Text that does not fit gives nothing rather than a partial result.
 */
#include "history/date.h"

#include <array>

#include "gamelog/path_text.h"
#include "report/format.h"

namespace history {
namespace {

bool is_leap_year(int year) {
  // Year 1900 is divisible by 100 but not by 400 and so has no leap day; 2000 has one.
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int days_in_month(int year, int month) {
  constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : DAYS[static_cast<std::size_t>(month - 1)];
}

bool is_real_day(const Day& d) {
  // The month is tested before days_in_month uses it as a table index, so the order of these
  // conditions matters.
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= days_in_month(d.year, d.month);
}

// The number written by `count` ASCII digits at `at`, or nothing when one of
// them is not a digit (bytes of full-width digits included).
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  // The positions are not compared with the text's length here; game_date and parse_day make sure
  // of ten characters first.
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<Day> day_at(std::string_view text, std::size_t year_at, std::size_t month_at,
                          std::size_t day_at) {
  const auto year = digits(text, year_at, 4);
  const auto month = digits(text, month_at, 2);
  const auto day = digits(text, day_at, 2);
  if (!year || !month || !day) return std::nullopt;
  const Day result{*year, *month, *day};
  if (!is_real_day(result)) return std::nullopt;
  return result;
}

// `value` with at least `width` digits, zeros in front.
void append_padded(std::string& out, int value, std::size_t width) {
  const std::string digits_text = report::integer_text(value);
  // At width 2, 7 becomes 07; a number already longer than the width is kept whole.
  if (digits_text.size() < width) out.append(width - digits_text.size(), '0');
  out += digits_text;
}

}  // namespace

std::string_view file_name_of(std::string_view path_text) {
  // "/" separates on every system; the system's own separator too.
  const char separators[] = {'/', gamelog::PATH_SEPARATOR};
  // The length is passed because the array has no terminating zero.
  const std::size_t last = path_text.find_last_of(std::string_view(separators, 2));
  return last == std::string_view::npos ? path_text : path_text.substr(last + 1);
}

std::optional<GameDate> game_date(std::string_view path_text) {
  const std::string_view name = file_name_of(path_text);
  // Year, month, day and hour take up the first ten characters; whatever follows them in the name
  // is ignored.
  if (name.size() < 10) return std::nullopt;
  const auto day = day_at(name, 0, 4, 6);
  const auto hour = digits(name, 8, 2);
  if (!day || !hour || *hour > 23) return std::nullopt;
  return GameDate{*day, *hour};
}

std::string date_text(const GameDate& date) {
  std::string text = day_text(date.day);
  text += ' ';
  append_padded(text, date.hour, 2);
  text += ":00";
  return text;
}

std::optional<Day> parse_day(std::string_view text) {
  // Unlike a file name, the text must be exactly ten characters long, the form that day_text
  // writes for years up to 9999.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  return day_at(text, 0, 5, 8);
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

}  // namespace history
