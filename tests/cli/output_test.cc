/*
 * Compares the JSON, CSV and text writers with their complete expected output. One small report,
 * built by sample and passed to a writer by written, goes through all three formats, so the tests
 * show how they treat the same padding, quotes and missing values. Two further reports cover what
 * it lacks: listed figures and rows with more than two values. Because whole strings are compared,
 * a changed space or line ending fails a test.
 */
#include "cli/output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Holds the awkward cases on purpose: values padded with blanks, a label with a quote and a
// backslash, and a second table with an empty heading and one value per row where the first has
// two. Changing it means changing the expected text of three tests.
report::Report sample() {
  report::Report r{"hands", {}, {}};
  r.tables.push_back(
      {1,
       {70, 60, 60},
       {"役名", "回数", "割合"},
       {{"立直", {"     1", "33.33%"}, false}, {"a\"b\\c", {"     0", " 0.00%"}, true}}});
  r.tables.push_back({4, {70, 60}, {"総合", ""}, {{"試合数", {"     3"}, false}}});
  return r;
}

// The three writers share this signature, so a test passes the function itself.
std::string written(void (*write)(std::ostream&, const report::Report&)) {
  std::ostringstream out;
  write(out, sample());
  return out.str();
}

TEST(CliOutput, JsonCarriesEveryTextExactly) {
  // JSON keeps the padding, so "     1" stays six characters long, and the label a"b\c gains a
  // backslash before its quote and before its own backslash. The report has no figures, and no
  // "figures" key appears.
  EXPECT_EQ(
      written(cli::write_json),
      "{\n"
      "  \"method\": \"hands\",\n"
      "  \"tables\": [\n"
      "    {\n"
      "      \"column\": 1,\n"
      "      \"widths\": [70, 60, 60],\n"
      "      \"headings\": [\"役名\", \"回数\", \"割合\"],\n"
      "      \"rows\": [\n"
      "        {\"label\": \"立直\", \"values\": [\"     1\", \"33.33%\"], \"banded\": false},\n"
      "        {\"label\": \"a\\\"b\\\\c\", \"values\": [\"     0\", \" 0.00%\"], \"banded\": "
      "true}\n"
      "      ]\n"
      "    },\n"
      "    {\n"
      "      \"column\": 4,\n"
      "      \"widths\": [70, 60],\n"
      "      \"headings\": [\"総合\", \"\"],\n"
      "      \"rows\": [\n"
      "        {\"label\": \"試合数\", \"values\": [\"     3\"], \"banded\": false}\n"
      "      ]\n"
      "    }\n"
      "  ]\n"
      "}\n");
}

// A report that lists its figures gives each with the keys of its kind, in their order, and
// its numbers as JSON integers; the tables come first, as in every report.
TEST(CliOutput, JsonListsTheFiguresOfAReportThatHasThem) {
  report::Report r{"analysis", {}, {}};
  // The three integers are the count, the sum and the number the figure is taken of. A share
  // writes the first and third, here 2 of 7, which is the 0.286 given as text.
  r.figures.push_back(
      {report::FigureKind::share, "放銃", "放銃先 立直", 2, 0, 7, "0.286", "0.082", "0.641"});
  // With nothing to divide by, the value is "---", and the empty bounds are still written as empty
  // strings rather than left out.
  r.figures.push_back({report::FigureKind::share, "立直", "良形和了率", 0, 0, 0, "---", "", ""});
  // A mean writes its sum and divisor, 91 and 10 for 9.10, and has no low or high keys.
  r.figures.push_back(
      {report::FigureKind::mean, "聴牌", "平均聴牌巡目", 0, 91, 10, "9.10", "", ""});
  // A plain count writes its number as "count" and drops the value text and the rest.
  r.figures.push_back({report::FigureKind::count, "立直", "立直数", 12, 0, 0, "12", "", ""});
  std::ostringstream out;
  cli::write_json(out, r);
  EXPECT_EQ(out.str(),
            "{\n"
            "  \"method\": \"analysis\",\n"
            "  \"tables\": [],\n"
            "  \"figures\": [\n"
            "    {\"table\": \"放銃\", \"label\": \"放銃先 立直\", \"count\": 2, \"of\": 7, "
            "\"value\": \"0.286\", \"low\": \"0.082\", \"high\": \"0.641\"},\n"
            "    {\"table\": \"立直\", \"label\": \"良形和了率\", \"count\": 0, \"of\": 0, "
            "\"value\": \"---\", \"low\": \"\", \"high\": \"\"},\n"
            "    {\"table\": \"聴牌\", \"label\": \"平均聴牌巡目\", \"sum\": 91, \"of\": 10, "
            "\"value\": \"9.10\"},\n"
            "    {\"table\": \"立直\", \"label\": \"立直数\", \"count\": 12}\n"
            "  ]\n"
            "}\n");
}

TEST(CliOutput, CsvHasOneLinePerRowWithItsTable) {
  // Unlike JSON, CSV strips the padding: "     1" becomes 1. A label with a quote is enclosed in
  // quotes and its own quote doubled, while the backslash stays as it is. The table is named by
  // its first heading, and the row with one value leaves value2 empty, so "banded" stays in its
  // column.
  EXPECT_EQ(written(cli::write_csv),
            "\xEF\xBB\xBFtable,column,label,value,value2,banded\r\n"
            "役名,1,立直,1,33.33%,false\r\n"
            "役名,1,\"a\"\"b\\c\",0,0.00%,true\r\n"
            "総合,4,試合数,3,,false\r\n");
}

// Guards the rows wider than two values (the play analysis's interval and
// reference columns): each value gets a column and none is dropped, while the
// header of the two-value reports stays as it was.
TEST(CliOutput, CsvGivesEveryValueOfTheWidestRowAColumn) {
  report::Report r{"analysis", {}, {}};
  // The widest row sets the columns: four values give value to value4. The second row has two, so
  // two empty fields follow 1479 before its "true".
  r.tables.push_back({1,
                      {70, 60, 60, 60, 60},
                      {"配牌", "値", "件数", "95%区間", "参考"},
                      {{"0向聴", {"0.009", "13/1479", "0.005-0.015", "0.000"}, false},
                       {"平均配牌向聴数", {"3.47", "1479"}, true}}});
  std::ostringstream out;
  cli::write_csv(out, r);
  EXPECT_EQ(out.str(),
            "\xEF\xBB\xBFtable,column,label,value,value2,value3,value4,banded\r\n"
            "配牌,1,0向聴,0.009,13/1479,0.005-0.015,0.000,false\r\n"
            "配牌,1,平均配牌向聴数,3.47,1479,,,true\r\n");
}

TEST(CliOutput, TextAlignsLabelsByTheirWidthOnScreen) {
  // A Japanese character takes two columns. The widest label of the first table, a"b\c, takes
  // five, so 立直 with four gets one blank of padding, then two blanks between columns, then the six
  // characters of "     1": eight blanks before the digit. The second table's other heading is
  // empty, and no heading line is written for it.
  EXPECT_EQ(written(cli::write_text),
            "[役名]\n"
            "         回数    割合\n"
            "立直        1  33.33%\n"
            "a\"b\\c       0   0.00%\n"
            "\n"
            "[総合]\n"
            "試合数       3\n");
}

}  // namespace
