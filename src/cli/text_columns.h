// Aligned columns of text for a terminal.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Columns a text takes in a terminal: East Asian wide characters take two.
std::size_t display_width(std::string_view text);

// Writes `text` and spaces after it up to `width` columns.
void pad_to(std::ostream& out, std::string_view text, std::size_t width);

enum class Align { left, right };

// A table written with each column as wide as its widest cell, two spaces
// between columns, and no spaces at the end of a line. Each row is kept as
// one text, its cells parted by a NUL, which no cell holds, so that a table
// of tens of thousands of games takes little more memory than its text.
class ColumnTable {
 public:
  explicit ColumnTable(std::vector<Align> aligns);

  // Starts a row; the cells added after it fill it from the left. Cells
  // beyond the columns are left out.
  void add_row();
  void add_cell(std::string_view text);
  void add_row(const std::vector<std::string>& cells);

  void write(std::ostream& out) const;

 private:
  std::vector<Align> aligns_;
  std::vector<std::size_t> widths_;
  std::vector<std::string> rows_;
  std::size_t cells_in_row_ = 0;
};

}  // namespace cli
