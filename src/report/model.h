// The report as data: tables of finished texts that a window draws and the
// command-line report prints, unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {

struct Row {
  std::string label;                // column 1, never justified
  std::vector<std::string> values;  // columns 2.., already right-justified
  bool banded = false;              // drawn on a shaded background
};

struct Table {
  int column = 1;                     // report-window column, 1 to 4
  std::vector<int> widths;            // pixels per table column, label column first
  std::vector<std::string> headings;  // one per table column, "" where there is none
  std::vector<Row> rows;
};

enum class FigureKind { share, mean, count };

// One figure of a report that also lists its figures one by one (the play analysis), so that
// a program can check each: what was counted, out of what, and the texts its table shows.
struct Figure {
  FigureKind kind = FigureKind::count;
  std::string table;  // the first heading of the table that shows it
  std::string label;
  std::int64_t count = 0;  // a share's or a count's count
  std::int64_t sum = 0;    // a mean's sum
  std::int64_t of = 0;     // what a share or mean is out of
  // A share with 3 decimals, a mean with 2, "---" for either when `of` is 0; a count's count.
  std::string value;
  // A share's Wilson 95 % interval with 3 decimals; "" when `of` is 0, and for the others.
  std::string low;
  std::string high;
};

struct Report {
  std::string method;             // "overall", "hands" or "analysis"
  std::vector<Table> tables;      // in the order in which the window adds them
  std::vector<Figure> figures{};  // the figures of the tables one by one, where a report has them
};

// The rows of one table as a statistic fills them: label to value texts, in
// the order in which the labels were first set.
class RowsByLabel {
 public:
  // Sets the texts of `label`; a label met again keeps its first place.
  void set(std::string_view label, std::vector<std::string> values);
  const std::vector<std::pair<std::string, std::vector<std::string>>>& entries() const {
    return entries_;
  }

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> entries_;
};

// Where a table stands and how its columns look.
struct TableLayout {
  int column = 1;
  std::vector<int> widths;
  std::vector<std::string> headings;
};

// Whether the row at a 0-based index is banded.
using BandingRule = bool (*)(std::size_t index);
// The justify width of a row, from its label.
using JustifyRule = std::function<std::size_t(std::string_view label)>;

// Builds a table from its rows: every value text right-justified to its row's
// width, every row banded or not by its index.
Table make_table(const TableLayout& layout, const RowsByLabel& rows, const JustifyRule& justify,
                 BandingRule banded);

// Spaces in front of `text` up to `width` code points; a longer text stays whole.
std::string rjust(std::string_view text, std::size_t width);

}  // namespace report
