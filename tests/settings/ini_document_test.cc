/*
 * Checks the INI document in both directions: text is parsed into ordered sections and entries,
 * and a document is formatted back into text. The same table of texts serves plain parsing and the
 * round trip. A second table holds documents that cannot survive the round trip, for which
 * unwritable_reason must give a reason. The last test counts comparisons instead of measuring
 * time, so its result does not depend on the machine's speed.
 */
#include "settings/ini_document.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace settings {
namespace {

IniDocument document_of(const std::vector<IniSection>& sections) {
  IniDocument document;
  for (const IniSection& section : sections) {
    // Added even when it has no entries; the set calls below would never create an empty section
    // such as {"other", {}}.
    document.add_section(section.name);
    for (const IniEntry& entry : section.entries)
      document.set(section.name, entry.key, entry.value);
  }
  return document;
}

struct ParseCase {
  std::string_view name;
  std::string_view text;
  std::vector<IniSection> expected;

  friend std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }
};

class ParseIni : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseIni, ReadsTheDocument) {
  const IniDocument document = parse_ini(GetParam().text);
  EXPECT_EQ(document.sections(), GetParam().expected);
}

// Whatever was read, the program can write back and read again unchanged.
TEST_P(ParseIni, WritesWhatItReadSoThatItReadsBackTheSame) {
  const IniDocument document = parse_ini(GetParam().text);
  EXPECT_EQ(unwritable_reason(document), std::nullopt);
  // A line break inside a value is held as "\n" whichever line end the file uses, so both outputs
  // must parse to the same document.
  for (const std::string_view line_end : {"\n", "\r\n"}) {
    EXPECT_EQ(parse_ini(format_ini(document, line_end)), document);
  }
}

// Only the pair %% is folded, from left to right: "%x%%%" keeps %x, turns the next two signs into
// one and keeps the last, giving "%x%%". An indented line belongs to the key before it, even when
// it looks like [T]; straight after a section header it starts a key instead. Before the first
// section, a key and its indented lines are both dropped. "[]" opens a section whose name is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseIni,
    testing::Values(
        ParseCase{"KeyValueDelimiters",
                  "[S]\na = 1\nb: 2\nc=d:e\nf:g=h\n",
                  {{"S", {{"a", "1"}, {"b", "2"}, {"c", "d:e"}, {"f", "g=h"}}}}},
        ParseCase{"BlanksAroundKeyAndValueDropped",
                  "[S]\n\t key \t=  a value \t\n",
                  {{"S", {{"key", "a value"}}}}},
        ParseCase{"KeysHeldInLowerCase", "[S]\nDir = X\n", {{"S", {{"dir", "X"}}}}},
        ParseCase{"SectionNamesCompareExactly",
                  "[SETTINGS]\na = 1\n[settings]\na = 2\n",
                  {{"SETTINGS", {{"a", "1"}}}, {"settings", {{"a", "2"}}}}},
        ParseCase{"CommentsAndEmptyLinesIgnored",
                  "# top\n[S]\n\n  ; indented\na = 1 # stays\n   \n",
                  {{"S", {{"a", "1 # stays"}}}}},
        ParseCase{"ContinuationLinesJoined",
                  "[S]\na = first\n  second\n\tthird\nb = 2\n",
                  {{"S", {{"a", "first\nsecond\nthird"}, {"b", "2"}}}}},
        ParseCase{"ContinuationPastCommentsAndEmptyLines",
                  "[S]\na = 1\n\n# note\n  2\n",
                  {{"S", {{"a", "1\n2"}}}}},
        ParseCase{"ContinuationOfAnEmptyValue", "[S]\na =\n  x\n", {{"S", {{"a", "\nx"}}}}},
        ParseCase{"IndentedLineAfterSectionIsAKey", "[S]\n  a = 1\n", {{"S", {{"a", "1"}}}}},
        ParseCase{"IndentedSectionLineAfterKeyContinuesIt",
                  "[S]\na = 1\n  [T]\n",
                  {{"S", {{"a", "1\n[T]"}}}}},
        ParseCase{"WindowsLineEnds",
                  "[S]\r\na = 1\r\n  2\r\nb = 3\r\n",
                  {{"S", {{"a", "1\n2"}, {"b", "3"}}}}},
        ParseCase{"NoLineEndAtTheEnd", "[S]\na = 1", {{"S", {{"a", "1"}}}}},
        ParseCase{"DoublePercentReadsAsOne",
                  "[S]\na = 100%%\nb = %x%%%\nc = %(a)s\n",
                  {{"S", {{"a", "100%"}, {"b", "%x%%"}, {"c", "%(a)s"}}}}},
        ParseCase{"KeyBeforeAnySectionIgnoredWithItsContinuation",
                  "a = 1\n  b = 2\n[S]\nc = 3\n",
                  {{"S", {{"c", "3"}}}}},
        ParseCase{"RepeatedKeyKeepsPlaceTakesLaterValue",
                  "[S]\na = 1\nb = 2\nA = 3\n  more\n",
                  {{"S", {{"a", "3\nmore"}, {"b", "2"}}}}},
        ParseCase{"RepeatedSectionKeepsPlaceAndMerges",
                  "[S]\na = 1\n[T]\nx = 0\n[S]\nb = 2\na = 4\n",
                  {{"S", {{"a", "4"}, {"b", "2"}}}, {"T", {{"x", "0"}}}}},
        ParseCase{"EmptySectionKept", "[S]\n[T]\n", {{"S", {}}, {"T", {}}}},
        ParseCase{"LinesWithoutKeyPassedOver",
                  "[S]\nno delimiter\n= no key\n  indented\na = 1\n[] \nb = 2\n",
                  {{"S", {{"a", "1"}}}, {"", {{"b", "2"}}}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Percent signs are doubled, and a line break inside a value becomes a line end plus a tab, which
// makes the rest a continuation on reading. Each section, even an empty one, ends with an empty
// line.
TEST(FormatIni, WritesSectionsKeysAndAnEmptyLineInTheirOrder) {
  const IniDocument document =
      document_of({{"SETTINGS", {{"dir", "C:/100%\nnext"}, {"nan", "0"}}}, {"other", {}}});
  EXPECT_EQ(format_ini(document, "\n"),
            "[SETTINGS]\ndir = C:/100%%\n\tnext\nnan = 0\n\n[other]\n\n");
  EXPECT_EQ(format_ini(document, "\r\n"),
            "[SETTINGS]\r\ndir = C:/100%%\r\n\tnext\r\nnan = 0\r\n\r\n[other]\r\n\r\n");
}

// "#not a comment" and "[a]" survive because they follow "key = " on its line, and "a\n[b]"
// because the tab before [b] marks it as a continuation.
TEST(FormatIni, RoundTripsValuesThatPlainLinesWouldMisread) {
  for (const std::string_view value : {"", "%", "%%", "a%(b)s", "100%", "a\nb", "\nb", "x = y: z",
                                       "#not a comment", "[a]", "D:/ログ", "a\n[b]"}) {
    const IniDocument document = document_of({{"S", {{"key", std::string(value)}}}});
    ASSERT_EQ(unwritable_reason(document), std::nullopt) << value;
    EXPECT_EQ(parse_ini(format_ini(document, "\n")), document) << value;
  }
}

struct UnwritableCase {
  std::string_view name;
  IniSection section;

  friend std::ostream& operator<<(std::ostream& out, const UnwritableCase& c) {
    return out << c.name;
  }
};

class UnwritableIni : public testing::TestWithParam<UnwritableCase> {};

// Checks both sides of a refusal: a reason is given, and the text really would read back as
// something else, so the refusal is not merely overstrict.
TEST_P(UnwritableIni, IsRefusedRatherThanWrittenToReadBackOtherwise) {
  const IniDocument document = document_of({GetParam().section});
  EXPECT_NE(unwritable_reason(document), std::nullopt);
  EXPECT_NE(parse_ini(format_ini(document, "\n")), document);
}

// An empty line inside a value is skipped on reading, so "a\n\nb" would come back as "a\nb". Key
// "a=b" with value "1" would split at its first delimiter into "a" and "b = 1", and "[a" with "b]"
// would make the line "[a = b]", a section header.
INSTANTIATE_TEST_SUITE_P(
    Refusals, UnwritableIni,
    testing::Values(UnwritableCase{"EmptyLine", {"S", {{"dir", "a\n\nb"}}}},
                    UnwritableCase{"LineEndAtTheEnd", {"S", {{"dir", "a\n"}}}},
                    UnwritableCase{"IndentedLine", {"S", {{"dir", "a\n b"}}}},
                    UnwritableCase{"CommentLikeLine", {"S", {{"dir", "a\n#b"}}}},
                    UnwritableCase{"SemicolonLine", {"S", {{"dir", "a\n;b"}}}},
                    UnwritableCase{"CarriageReturnBeforeLineEnd", {"S", {{"dir", "a\r\nb"}}}},
                    UnwritableCase{"KeyWithEquals", {"S", {{"a=b", "1"}}}},
                    UnwritableCase{"KeyWithColon", {"S", {{"a:b", "1"}}}},
                    UnwritableCase{"KeyLikeComment", {"S", {{"#a", "1"}}}},
                    UnwritableCase{"KeyWithBlank", {"S", {{"a ", "1"}}}},
                    UnwritableCase{"EmptyKey", {"S", {{"", "1"}}}},
                    UnwritableCase{"KeyLineLikeSection", {"S", {{"[a", "b]"}}}},
                    UnwritableCase{"SectionWithLineEnd", {"S\nT", {}}}),
    [](const testing::TestParamInfo<UnwritableCase>& info) {
      return std::string(info.param.name);
    });

// Outer blanks are lost on reading, yet unwritable_reason accepts them, unlike the cases above.
TEST(IniDocument, BlanksAroundAValueAreWrittenAndDroppedOnReading) {
  for (const std::string value : {" D:/logs", "D:/logs ", "   "}) {
    const IniDocument document = document_of({{"S", {{"dir", value}}}});
    EXPECT_EQ(unwritable_reason(document), std::nullopt) << '"' << value << '"';
    EXPECT_EQ(format_ini(document, "\n"), "[S]\ndir = " + value + "\n\n");
    // A value of blanks alone comes back as an empty text, not as a missing key.
    EXPECT_EQ(parse_ini(format_ini(document, "\n")).value("S", "dir"),
              std::optional<std::string>(value == "   " ? "" : "D:/logs"));
  }
}

// The result of set tells whether the document changed. Keys match in any case, so "X" finds "x"
// and writing the same "1" is no change; section names must match exactly, so "a" does not find
// "A".
TEST(IniDocument, SetAddsBehindAndReportsChanges) {
  IniDocument document = parse_ini("[A]\nx = 1\n");
  EXPECT_FALSE(document.set("A", "X", "1"));
  EXPECT_TRUE(document.set("A", "X", "2"));
  EXPECT_TRUE(document.set("A", "Y", "3"));
  EXPECT_TRUE(document.set("B", "z", "4"));
  EXPECT_EQ(document.sections(),
            (std::vector<IniSection>{{"A", {{"x", "2"}, {"y", "3"}}}, {"B", {{"z", "4"}}}}));
  EXPECT_EQ(document.value("A", "Y"), "3");
  EXPECT_EQ(document.value("a", "y"), std::nullopt);
}

// A file of 400,000 keys or sections once took minutes to read: each new key
// was looked for among all those before it. The comparisons that finding
// takes, counted over reading a file and saving five values into it, grow in
// proportion to the file, for keys in one section and for sections alike.
TEST(IniDocumentWork, FindingStaysLinearInTheSizeOfTheFile) {
  struct Shape {
    const char* name;
    // Must give a different key or section for each i; repeats would merge and leave a smaller
    // document to search.
    std::string (*line)(std::size_t i);
  };
  const Shape shapes[] = {
      {"keys", [](std::size_t i) { return "key" + std::to_string(i) + " = v\n"; }},
      {"sections", [](std::size_t i) { return "[s" + std::to_string(i) + "]\nk = v\n"; }},
  };
  const auto comparisons = [](const Shape& shape, std::size_t lines) {
    // For "keys", the generated lines all land in this section, so the later set calls look up
    // their keys among all of them.
    std::string text = "[SETTINGS]\n";
    for (std::size_t i = 0; i < lines; ++i) text += shape.line(i);
    IniDocument document = parse_ini(text);
    for (const char* key : {"dir", "lobby_type", "nan", "sanma", "recent"}) {
      document.set("SETTINGS", key, "1");
    }
    EXPECT_FALSE(format_ini(document, "\n").empty());
    return document.comparisons();
  };
  // Each "sections" step adds two lines, so about 800,000 lines must stay within 1,200,000
  // comparisons; a search among all earlier ones would need about 80,000,000,000.
  constexpr std::size_t LINES = 400'000;
  for (const Shape& shape : shapes) {
    // About one comparison per line read; a search among all earlier keys
    // would make it about LINES * LINES / 2.
    EXPECT_LE(comparisons(shape, LINES), 3 * LINES) << shape.name;
  }
}

}  // namespace
}  // namespace settings
