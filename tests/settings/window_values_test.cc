/*
 * Runs typed and stored text, filter codes and environment variables through the settings
 * functions and compares what comes back with values written out by hand. Text that cannot be read
 * is not an error: a recent count falls back to "0", a day to the empty string, and an integer to
 * no value or to the caller's default. Digits beyond 64 bits are kept as text, while the number
 * made from them is clamped. The tests share nothing but constants, so their order does not
 * matter.
 */
#include "settings/window_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "settings_test_helpers.h"
#include "support/test_support.h"

namespace settings {
namespace {

constexpr std::int64_t INT64_MAXIMUM = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t INT64_MINIMUM = std::numeric_limits<std::int64_t>::min();

// `limit` is what recent_limit makes of `normalised`, not of `typed`.
struct RecentCase {
  std::string_view typed;
  std::string_view normalised;
  std::int64_t limit;
};

TEST(Recent, NormalisesToAPlainDecimalNumber) {
  // Leading zeros go and the other digits are kept, however many; any other text becomes "0".
  // Blanks are not trimmed here, unlike in normalise_day: " 10" gives "0", not "10".
  const RecentCase cases[] = {
      {"10", "10", 10},
      {"007", "7", 7},
      {"000", "0", 0},
      {"0", "0", 0},
      {"", "0", 0},
      {" 10", "0", 0},
      {"10 ", "0", 0},
      {"-5", "0", 0},
      {"+5", "0", 0},
      {"1a", "0", 0},
      {"1,000", "0", 0},
      {"\xEF\xBC\x97", "0", 0},  // full-width 7
      {"10\n", "0", 0},
      {"9223372036854775807", "9223372036854775807", INT64_MAXIMUM},
      {"99999999999999999999999", "99999999999999999999999", INT64_MAXIMUM},
      {"00099999999999999999999999", "99999999999999999999999", INT64_MAXIMUM},
  };
  for (const RecentCase& c : cases) {
    const std::string normalised = normalise_recent(c.typed);
    EXPECT_EQ(normalised, c.normalised) << '"' << c.typed << '"';
    // Normalising twice must change nothing, so text that has been through it once can go through
    // again.
    EXPECT_EQ(normalise_recent(normalised), normalised) << '"' << c.typed << '"';
    EXPECT_EQ(recent_limit(normalised), c.limit) << '"' << c.typed << '"';
  }
}

// `decimal` is the number's text without a plus sign or leading zeros, and is not clamped. Rows
// without a value leave it empty, and the loop does not compare it for them.
struct IntegerCase {
  std::string_view text;
  std::optional<std::int64_t> value;  // nothing: not an integer
  std::string_view decimal;
};

// An end of the period: a real day as YYYY-MM-DD, blanks around it
// dropped; anything else is an open end.
TEST(PeriodEnd, NormalisesToADayOrNothing) {
  // The right shape is not enough: 2023-02-29 is well formed, but 2023 is no leap year, so nothing
  // is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"2023-01-05", "2023-01-05"},
      {" 2023-01-05\t", "2023-01-05"},
      {"", ""},
      {"   ", ""},
      {"2023-02-29", ""},
      {"2023-1-5", ""},
      {"2023/01/05", ""},
      {"20230105", ""},
      {"２０２３-01-05", ""},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(normalise_day(typed), kept) << typed;
}

TEST(IntegerText, OptionalSignAndAsciiDigitsClampedTo64Bits) {
  // One past the top, 9223372036854775808 gets the largest 64-bit value but keeps its own digits
  // in `decimal`. Zero loses its sign: "-0" gives "0".
  const IntegerCase cases[] = {
      {"7", 7, "7"},
      {"-1", -1, "-1"},
      {"+3", 3, "3"},
      {"007", 7, "7"},
      {"-007", -7, "-7"},
      {"-0", 0, "0"},
      {"+000", 0, "0"},
      {"9223372036854775807", INT64_MAXIMUM, "9223372036854775807"},
      {"9223372036854775808", INT64_MAXIMUM, "9223372036854775808"},
      {"-9223372036854775808", INT64_MINIMUM, "-9223372036854775808"},
      {"-9223372036854775809", INT64_MINIMUM, "-9223372036854775809"},
      {"0099999999999999999999999", INT64_MAXIMUM, "99999999999999999999999"},
      {"abc", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"+", std::nullopt, ""},
      {"-", std::nullopt, ""},
      {"+-1", std::nullopt, ""},
      {" 7", std::nullopt, ""},
      {"7 ", std::nullopt, ""},
      {"1_000", std::nullopt, ""},
      {"0x10", std::nullopt, ""},
      {"\xEF\xBC\x97", std::nullopt, ""},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(parse_integer(c.text), c.value) << '"' << c.text << '"';
    const std::optional<IntegerValue> value = IntegerValue::from_text(c.text);
    // An ASSERT, because both optionals are dereferenced below; once they agree, the check of
    // `value` covers `c.value` too.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (!value) continue;
    // The text stays as it was given: "+3" is still "+3" although its decimal is "3".
    EXPECT_EQ(value->text(), c.text);
    EXPECT_EQ(value->value(), *c.value) << '"' << c.text << '"';
    EXPECT_EQ(value->decimal(), c.decimal) << '"' << c.text << '"';
  }
}

TEST(IntegerText, StoredTextThatIsNoIntegerGivesTheDefault) {
  EXPECT_EQ(IntegerValue::from_stored(std::nullopt, 1), IntegerValue(1));
  EXPECT_EQ(IntegerValue::from_stored("abc", 1), IntegerValue(1));
  EXPECT_EQ(IntegerValue::from_stored("", 0), IntegerValue(0));
  // A readable value wins over the default, even a negative one.
  EXPECT_EQ(IntegerValue::from_stored("-1", 0).value(), -1);
  // The minimum has no positive counterpart in 64 bits, so its digits cannot be had by negating
  // the number first.
  EXPECT_EQ(IntegerValue(INT64_MINIMUM).decimal(), "-9223372036854775808");
}

// Every integer stands for one filter: those that the window's buttons have
// for their own, the others for the filter that they keep the games of.
TEST(FilterCodes, EveryIntegerGivesTheFilterThatItKeepsTheGamesOf) {
  using R = gamelog::RoomFilter;
  using L = gamelog::LengthFilter;
  using P = gamelog::PlayerFilter;
  struct Case {
    std::int64_t code;
    R room;
    L length;
    P players;
  };
  // One code means something different to each function: 1 is houou, east_south and four. Codes
  // below 1 leave all three filters open; from 3 up length and players are open again, while the
  // room is ippan from 4 on.
  const Case cases[] = {
      {INT64_MINIMUM, R::every, L::every, P::both},
      {-1, R::every, L::every, P::both},
      {0, R::every, L::every, P::both},
      {1, R::houou, L::east_south, P::four},
      {2, R::tokujou, L::east, P::three},
      {3, R::joukyuu, L::every, P::both},
      {4, R::ippan, L::every, P::both},
      {5, R::ippan, L::every, P::both},
      {9, R::ippan, L::every, P::both},
      {INT64_MAXIMUM, R::ippan, L::every, P::both},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(room_filter(c.code), c.room) << c.code;
    EXPECT_EQ(length_filter(c.code), c.length) << c.code;
    EXPECT_EQ(player_filter(c.code), c.players) << c.code;
  }
}

struct FolderCase {
  std::string_view name;
  std::map<std::string, std::string, std::less<>> variables;
  std::string_view home;  // what the folder has before the client's log folder
};

TEST(DefaultFolder, FromHomeDriveAndPathElseTheHomeFolder) {
  const std::string home(HOME_VARIABLE);
  // Being set is what counts, not having content: HOMEDRIVE and HOMEPATH both set to "" give an
  // empty prefix, and the home variable is ignored. If one of the two is missing, the other is
  // ignored and the home variable is used.
  const FolderCase cases[] = {
      {"drive and path joined as they are",
       {{"HOMEDRIVE", "C:"}, {"HOMEPATH", "\\Users\\player"}, {home, "/ignored"}},
       "C:\\Users\\player"},
      {"no drive", {{"HOMEPATH", "\\Users\\player"}, {home, "/home/p"}}, "/home/p"},
      {"no path", {{"HOMEDRIVE", "C:"}, {home, "/home/p"}}, "/home/p"},
      {"empty values are set", {{"HOMEDRIVE", ""}, {"HOMEPATH", ""}, {home, "/home/p"}}, ""},
      {"nothing set", {}, ""},
  };
  for (const FolderCase& c : cases) {
    EXPECT_EQ(default_folder(fake_environment(c.variables)),
              std::string(c.home) + std::string(test_support::LOGS_BELOW_HOME))
        << c.name;
  }
}

}  // namespace
}  // namespace settings
