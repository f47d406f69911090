#include "report/json.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// An object of numbers and texts written straight is the text that the
// layout gives the same object as a Json value, whatever its texts hold:
// the escapes of JSON, other scripts, and UTF-8 that is not well formed.
TEST(JsonTest, OneLineObjectIsWrittenAsTheLayoutWritesIt) {
  using namespace std::string_view_literals;
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"plain", "2021-01-01 12.34"},
      {"empty", ""},
      {"quote and backslash", "a \"b\" \\c"},
      {"control characters", std::string("tab\there\nline\0\x01\x1f"sv)},
      {"delete", "\x7f"},
      {"other scripts", "鳳凰卓 東南戦"},
      {"four-byte sequence", "\xf0\x9f\x80\x84 tile"},
      {"encoded surrogate", "\xed\xa0\x80"},
      {"overlong form", "\xc0\xaf and \xe0\x80\xaf"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80"},
      {"ill-formed UTF-8",
       "n\xff"
       "1&tw=0\xe6\x97"},
  };
  for (const Case& c : cases) {
    report::Json value = report::Json::object();
    value["n"] = -42;
    value[c.text] = c.text;
    value["last"] = 7;
    std::ostringstream expected;
    report::write_json(expected, value);

    std::string written = "kept ";
    report::OneLineObjectWriter object(written);
    object.member("n", -42);
    object.member(c.text, c.text);
    object.member("last", 7);
    object.finish();
    EXPECT_EQ(written, "kept " + expected.str()) << c.name;
  }
}

// A long array written element by element has the layout of the same array
// as one value, and an empty one stays on its line, whether its elements
// are made on one thread or on several, in blocks. (A member that stands on
// lines of its own makes the document do so too, with no rows as well.)
TEST(JsonTest, ArrayWrittenByElementsHasTheLayout) {
  const report::Json nested = report::Json::array({{{"b", 1}}});
  for (const unsigned threads : {1u, 2u, 4u, 16u}) {
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{5000}}) {
      report::Json rows = report::Json::array();
      for (std::size_t i = 0; i < count; ++i) rows.push_back({{"i", i}, {"text", "x"}});
      std::ostringstream expected;
      report::write_json(expected, {{"a", nested}, {"rows", rows}});

      std::ostringstream written;
      report::JsonObjectWriter document(written, 0);
      document.member("a", nested);
      document.array_member(
          "rows", count,
          [](std::string& text, std::size_t i) {
            report::OneLineObjectWriter row(text);
            row.member("i", static_cast<std::int64_t>(i));
            row.member("text", "x");
            row.finish();
          },
          threads);
      document.finish();
      EXPECT_EQ(written.str(), expected.str()) << count << " rows, " << threads << " threads";
    }
  }
}

// What making an element throws, on any thread, comes out of the writer on
// the calling thread.
TEST(JsonTest, AFailureInAnElementComesOutOfTheWriter) {
  for (const std::size_t failing : {std::size_t{0}, std::size_t{4000}}) {
    std::ostringstream written;
    report::JsonObjectWriter document(written, 0);
    EXPECT_THROW(document.array_member(
                     "rows", 5000,
                     [failing](std::string& text, std::size_t i) {
                       if (i == failing) throw std::bad_alloc();
                       text += "1";
                     },
                     4),
                 std::bad_alloc)
        << failing;
  }
}

}  // namespace
