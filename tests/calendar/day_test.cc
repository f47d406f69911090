#include "calendar/day.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using calendar::Day;

// The period ends of the command line and the settings file: exactly
// YYYY-MM-DD forming a real day.
TEST(PeriodEnd, OnlyTheExactShapeOfARealDay) {
  const std::pair<const char*, std::optional<Day>> cases[] = {
      {"2019-01-05", Day{2019, 1, 5}},  {"2024-02-29", Day{2024, 2, 29}},
      {"0001-01-01", Day{1, 1, 1}},     {"2023-02-29", std::nullopt},
      {"2019-1-05", std::nullopt},      {"2019/01/05", std::nullopt},
      {" 2019-01-05", std::nullopt},    {"2019-01-05 ", std::nullopt},
      {"20190105", std::nullopt},       {"0000-01-01", std::nullopt},
      {"2019-13-01", std::nullopt},     {"2019-01-00", std::nullopt},
      {"２０１９-01-05", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, day] : cases) EXPECT_EQ(calendar::parse_day(text), day) << text;
}

// What is written back is read again as the same day.
TEST(PeriodEnd, DayTextReadsBack) {
  for (const Day day : {Day{1, 1, 1}, Day{2024, 2, 29}, Day{9999, 12, 31}, Day{987, 6, 5}}) {
    EXPECT_EQ(calendar::parse_day(calendar::day_text(day)), day) << calendar::day_text(day);
  }
  EXPECT_EQ(calendar::day_text(Day{987, 6, 5}), "0987-06-05");
}

// Digits only, the whole text: what the dates of file names are read with.
TEST(AsciiNumber, DigitsOnly) {
  EXPECT_EQ(calendar::ascii_number("0042"), 42);
  EXPECT_EQ(calendar::ascii_number("999999999"), 999999999);
  EXPECT_EQ(calendar::ascii_number(""), std::nullopt);
  EXPECT_EQ(calendar::ascii_number("1000000000"), std::nullopt);  // more than an int surely holds
  EXPECT_EQ(calendar::ascii_number("-1"), std::nullopt);
  EXPECT_EQ(calendar::ascii_number("1 "), std::nullopt);
  EXPECT_EQ(calendar::ascii_number("\xEF\xBC\x91"), std::nullopt);  // full-width 1
}

// Weekdays across the leap rules: the days after February of a leap year, of a century that
// is none, and of one that is.
TEST(Weekday, MondayFirst) {
  const std::pair<Day, int> cases[] = {
      {Day{1, 1, 1}, 0},     {Day{2021, 1, 1}, 4},   {Day{2021, 1, 4}, 0},
      {Day{2024, 3, 3}, 6},  {Day{1900, 3, 1}, 3},   {Day{2000, 3, 1}, 2},
      {Day{2000, 2, 29}, 1}, {Day{9999, 12, 31}, 4}, {Day{2010, 8, 17}, 1},
  };
  for (const auto& [day, weekday] : cases) {
    EXPECT_EQ(calendar::weekday(day), weekday) << calendar::day_text(day);
  }
}

}  // namespace
