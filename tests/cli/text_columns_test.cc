#include "cli/text_columns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string written(const cli::ColumnTable& table) {
  std::ostringstream out;
  table.write(out);
  return out.str();
}

// Wide characters count two columns, figures line up on the right, and a
// line ends at its last visible character, whatever its row is short of.
TEST(ColumnTable, ColumnsAsWideAsTheirWidestCellInTerminalColumns) {
  cli::ColumnTable table({cli::Align::left, cli::Align::right, cli::Align::left});
  table.add_row({"date", "points", "path"});
  table.add_row({"平均", "-12.5", "天鳳/a.mjlog"});
  table.add_row({"x", "3"});
  table.add_row();
  table.add_row({"", "", "b"});
  EXPECT_EQ(written(table),
            "date  points  path\n"
            "平均   -12.5  天鳳/a.mjlog\n"
            "x          3\n"
            "\n"
            "              b\n");
}

TEST(ColumnTable, CellsBeyondTheColumnsAreLeftOut) {
  cli::ColumnTable table({cli::Align::left, cli::Align::left});
  table.add_row({"a", "b", "c"});
  table.add_row();
  table.add_cell("dd");
  table.add_cell("e");
  table.add_cell("ffff");
  EXPECT_EQ(written(table),
            "a   b\n"
            "dd  e\n");
}

}  // namespace
