// The report as data: tables of finished texts that a window draws and the
// command-line report prints, unchanged.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {

struct Row {
  std::string label;                // column 1, never justified
  std::vector<std::string> values;  // columns 2.., already right-justified
  bool banded = false;              // shaded with BAND_COLOR
};

struct Table {
  int column = 1;                     // report-window column, 1 to 4
  std::vector<int> widths;            // pixels per table column, label column first
  std::vector<std::string> headings;  // one per table column, "" where there is none
  std::vector<Row> rows;
};

struct Report {
  std::string method;         // "overall" or "hands"
  std::vector<Table> tables;  // in the order in which the window adds them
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

// The colours and font of result tables, shared by every report window.
inline constexpr const char* TABLE_FONT = "Lucida Console";
inline constexpr int TABLE_FONT_SIZE = 10;
inline constexpr const char* BAND_COLOR = "#EEEEEE";

}  // namespace report
