// Tables of listed figures (figure_list.h), as the reports that list their figures show them: a
// label column, then for a share its value, its count out of its denominator and its interval;
// for a mean its value and what it is out of; for a count the count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "report/model.h"

namespace report {

// A value column: its heading, its width in pixels and the characters its texts are
// right-justified to.
struct FigureColumn {
  std::string_view heading;
  int width;
  std::size_t chars;
};

inline constexpr int FIGURE_LABEL_WIDTH = 110;
inline constexpr FigureColumn VALUE_COLUMN = {"値", 60, 6};
inline constexpr FigureColumn OUT_OF_COLUMN = {"件数", 100, 13};
inline constexpr FigureColumn INTERVAL_COLUMN = {"95%区間", 100, 11};

// A table filled row by row, every other row banded.
class FigureTableBuilder {
 public:
  FigureTableBuilder(int column, std::string_view title, std::vector<FigureColumn> columns,
                     int label_width = FIGURE_LABEL_WIDTH);

  std::string_view title() const { return title_; }
  // A row of texts, one per value column; columns without a text stay blank.
  void row(std::string label, const std::vector<std::string>& texts);
  // A row per figure of this table's title, in the figures' order.
  void add_figures(const std::vector<Figure>& figures);
  Table finish() { return std::move(table_); }

 private:
  std::string title_;
  std::vector<FigureColumn> columns_;
  Table table_;
};

// The value, what it is out of, and for a share its interval.
std::vector<std::string> figure_texts(const Figure& figure);

// The table of the figures of `title` in the value, count and interval columns.
Table figure_table(int column, std::string_view title, const std::vector<Figure>& figures);

}  // namespace report
