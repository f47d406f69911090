/*
 * Checks how a game's date is read from its file name and how a period uses that date to admit or
 * leave out a file. A path is first reduced to its file name, whose first ten bytes give year,
 * month, day and hour; the period then compares the day with its two ends. The period tests pass
 * paths rather than dates, so they run through the same reading, and a name that yields no date
 * there counts as undated.
 */
#include "gamelog/game_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gamelog/path_text.h"
#include "gamelog/period.h"

namespace {

using calendar::Day;
using gamelog::GameDate;

// What the first ten bytes of a file name make a date, and what they do not.
TEST(GameDate, OnlyRealDaysAndHoursInAsciiDigits) {
  // An empty text means that the path must yield no date.
  struct Case {
    const char* name;
    const char* path;
    std::optional<std::string> text;
  };
  // Most rows differ from a valid name in one respect, so that a failure points at one rule. The
  // leap years cover the century rule: 1900 is divisible by 100 but not by 400 and has no February
  // 29th, while 2000 has one. The full-width digits fail because the reading goes by bytes and
  // each of them takes three.
  const Case cases[] = {
      {"plain", "2023010512gm-0009-0000-x&tw=1.mjlog", "2023-01-05 12:00"},
      {"inside folders", "logs/2019/2019123123gm-00a9&tw=0.mjlog", "2019-12-31 23:00"},
      {"exactly ten bytes", "2024022900", "2024-02-29 00:00"},
      {"leap day of 2000", "2000022901x.mjlog", "2000-02-29 01:00"},
      {"leap day of 2024", "2024022913x.mjlog", "2024-02-29 13:00"},
      {"no leap day in 1900", "1900022901x.mjlog", std::nullopt},
      {"no leap day in 2023", "2023022901x.mjlog", std::nullopt},
      {"February 30th", "2023023012x.mjlog", std::nullopt},
      {"April 31st", "2023043112x.mjlog", std::nullopt},
      {"day 0", "2023010012x.mjlog", std::nullopt},
      {"month 0", "2023000512x.mjlog", std::nullopt},
      {"month 13", "2023130512x.mjlog", std::nullopt},
      {"year 0000", "0000010112x.mjlog", std::nullopt},
      {"year 0001", "0001010100x.mjlog", "0001-01-01 00:00"},
      {"year 9999", "9999123123x.mjlog", "9999-12-31 23:00"},
      {"hour 24", "2023010524x.mjlog", std::nullopt},
      {"nine bytes", "202301051", std::nullopt},
      {"empty name", "logs/", std::nullopt},
      {"a letter", "2023O10512x.mjlog", std::nullopt},
      {"a sign", "+023010512x.mjlog", std::nullopt},
      {"a space", "2023 10512x.mjlog", std::nullopt},
      {"full-width digits", "２０２３０１０５１２.mjlog", std::nullopt},
      {"digits only in the folder", "2023010512/x.mjlog", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<GameDate> date = gamelog::game_date(c.path);
    // Stops the test on a mismatch, so that c.text is known to hold a value when it is read below.
    ASSERT_EQ(date.has_value(), c.text.has_value()) << c.name;
    if (date) {
      // The name carries no minutes, so the text ends in ":00".
      EXPECT_EQ(gamelog::date_text(*date), *c.text) << c.name;
    }
  }
}

// The file name starts after the system's separator as well as after "/".
TEST(GameDate, FileNameAfterTheLastSeparator) {
  // Built with the system's own separator. The folder "2020" makes sure that the last separator is
  // the one that counts.
  const std::string path = std::string("C:") + gamelog::PATH_SEPARATOR + "2020" +
                           gamelog::PATH_SEPARATOR + "2021030405x.mjlog";
  EXPECT_EQ(gamelog::file_name_of(path), "2021030405x.mjlog");
  // "/" separates on all systems, and a path without a separator is the file name itself.
  EXPECT_EQ(gamelog::file_name_of("a/b/c.mjlog"), "c.mjlog");
  EXPECT_EQ(gamelog::file_name_of("c.mjlog"), "c.mjlog");
}

// Both ends are inclusive; with an end set, an undated file is left out;
// without one, every file passes.
TEST(Period, AdmitsFilesDatedInside) {
  const gamelog::Period open;
  const gamelog::Period from_june{Day{2023, 6, 1}, std::nullopt};
  const gamelog::Period until_june{std::nullopt, Day{2023, 6, 30}};
  const gamelog::Period june{Day{2023, 6, 1}, Day{2023, 6, 30}};
  // No day can be on or after July 1st and also on or before June 1st, so this period admits
  // nothing, not even a file dated on one of its ends.
  const gamelog::Period reversed{Day{2023, 7, 1}, Day{2023, 6, 1}};
  struct Case {
    const char* path;
    bool open, from_june, until_june, june, reversed;
  };
  // The first two rows are the first and last hour of June: the period compares days, so 23:00 on
  // June 30th is still inside. The next two lie one hour outside on either side, and each fails
  // just the end it crosses.
  const Case cases[] = {
      {"logs/2023060100x.mjlog", true, true, true, true, false},
      {"logs/2023063023x.mjlog", true, true, true, true, false},
      {"logs/2023053123x.mjlog", true, false, true, false, false},
      {"logs/2023070100x.mjlog", true, true, false, false, false},
      {"logs/undated.mjlog", true, false, false, false, false},
      {"logs/2023063024x.mjlog", true, false, false, false, false},  // hour 24: no date
  };
  // One end is enough to make a period not open, and from then on a file needs a date to be
  // admitted.
  EXPECT_TRUE(open.is_open());
  EXPECT_FALSE(june.is_open());
  for (const Case& c : cases) {
    EXPECT_EQ(open.admits(c.path), c.open) << c.path;
    EXPECT_EQ(from_june.admits(c.path), c.from_june) << c.path;
    EXPECT_EQ(until_june.admits(c.path), c.until_june) << c.path;
    EXPECT_EQ(june.admits(c.path), c.june) << c.path;
    EXPECT_EQ(reversed.admits(c.path), c.reversed) << c.path;
  }
}

}  // namespace
