#include "report/model.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "report/format.h"

namespace {

TEST(Justify, SpacesInFrontUpToTheWidthInCodePoints) {
  const std::tuple<const char*, std::size_t, const char*> cases[] = {
      {"---", 8, "     ---"},
      {"12345678", 8, "12345678"},    // exactly the width: no space
      {"123456789", 8, "123456789"},  // longer: whole, never cut
      {"0", 6, "     0"},
      {"0.00%", 6, " 0.00%"},
      {"100.00%", 6, "100.00%"},
      {"七段.25", 7, "  七段.25"},  // a Japanese character counts as one
      {"∞段.00", 7, "  ∞段.00"},
      {"", 3, "   "},
  };
  // Widths count code points, not bytes: "七段.25" has five, so width 7 puts two spaces in front,
  // although its UTF-8 form takes nine bytes.
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(report::rjust(text, width), expected);
}

TEST(NumberTexts, CorrectlyRoundedFromTheExactValue) {
  const std::tuple<double, int, const char*> fixed[] = {
      {0.125, 2, "0.12"},  // an exact tie goes to the even digit
      {0.375, 2, "0.38"},
      {2.675, 2, "2.67"},  // 2.67499999... as a double
      {1.0 / 3, 3, "0.333"},
      {-0.0004, 3, "-0.000"},  // a negative value that rounds to zero
                               // keeps its sign
      {-1500.666, 2, "-1500.67"},
      {12.5, 1, "12.5"},
      {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& [value, decimals, text] : fixed) {
    EXPECT_EQ(report::fixed_text(value, decimals), text) << value;
  }
  const std::pair<double, const char*> truncated[] = {
      {-0.5, "0"},        {-0.4, "0"},      {-7.9, "-7"},     {7.9, "7"},
      {-1500.6, "-1500"}, {2999.9, "2999"}, {-512.5, "-512"},
  };
  for (const auto& [value, text] : truncated) EXPECT_EQ(report::truncated_text(value), text);
  EXPECT_EQ(report::integer_text(-42), "-42");
}

// The fixed-point text is the library's correctly rounded one for any value:
// exact ties of every kind, values a hair off a tie, the largest ones that a
// short way could take and those just beyond, zeros, and what is no number.
TEST(NumberTexts, FixedTextIsTheLibrarys) {
  const auto library = [](double value, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
  };
  std::mt19937_64 random(3);
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.5,
                                2.5,
                                0x1p52,
                                0x1p52 - 0.5,
                                0x1p53,
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i < 20000; ++i) {
    // Ties and near ties: k / 2^j, and one step either side.
    const double tie =
        static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
        static_cast<double>(std::uint64_t{1} << (random() % 12));
    values.insert(values.end(), {tie, std::nextafter(tie, 1e300), std::nextafter(tie, -1e300)});
    // Rates, means and points as the reports have them.
    values.push_back(static_cast<double>(random() % 1000) /
                     static_cast<double>(1 + random() % 997));
    values.push_back((static_cast<double>(random() % 200001) - 100000.0) / 10.0);
    // Any magnitude, and the edge of the short way for each number of decimals.
    values.push_back(
        std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 80));
    const int decimals = static_cast<int>(random() % 7);
    const double edge = 0x1p52 / std::pow(10.0, decimals);
    values.insert(values.end(), {edge, std::nextafter(edge, 0.0), -std::nextafter(edge, 1e300)});
  }
  for (const double value : values) {
    for (int decimals = 0; decimals <= 8; ++decimals) {
      ASSERT_EQ(report::fixed_text(value, decimals), library(value, decimals))
          << std::hexfloat << value << " " << decimals;
    }
  }
}

TEST(ResultTable, RowsInInsertionOrderJustifiedAndBandedByIndex) {
  report::RowsByLabel rows;
  rows.set("b", {"1"});
  rows.set("a", {"22", "333"});
  rows.set("b", {"4"});  // a label set again keeps its place
  rows.set("c", {"5"});
  // Width is looked up by label and banding by row index. For "a" the width is 4, so "22" and
  // "333" become "  22" and " 333"; the other labels get 3.
  const report::Table table = report::make_table(
      {2, {80, 75}, {"title", ""}}, rows,
      [](std::string_view label) -> std::size_t { return label == "a" ? 4 : 3; },
      [](std::size_t index) { return index == 1; });
  EXPECT_EQ(table.column, 2);
  EXPECT_EQ(table.widths, (std::vector<int>{80, 75}));
  // Stops here on a wrong count, since the lines below index three rows.
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].label, "b");
  EXPECT_EQ(table.rows[0].values, std::vector<std::string>{"  4"});
  EXPECT_EQ(table.rows[1].values, (std::vector<std::string>{"  22", " 333"}));
  EXPECT_EQ(table.rows[2].label, "c");
  EXPECT_EQ((std::vector<bool>{table.rows[0].banded, table.rows[1].banded, table.rows[2].banded}),
            (std::vector<bool>{false, true, false}));
}

}  // namespace
