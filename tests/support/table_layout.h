// Checks of a report table's layout that every report which lists its figures shares.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "encoding/utf8.h"
#include "report/model.h"

namespace test_support {

// The tables stand in the report columns and carry the titles of `placement`, in its order,
// with a width per heading, a value per value column in each row, and each column's texts
// justified to one length, so that they line up right in the window's fixed-width font.
inline void expect_table_layout(const std::vector<report::Table>& tables,
                                const std::vector<std::pair<int, std::string>>& placement) {
  ASSERT_EQ(tables.size(), placement.size());
  for (std::size_t t = 0; t < placement.size(); ++t) {
    const report::Table& table = tables[t];
    SCOPED_TRACE(placement[t].second);
    EXPECT_EQ(table.column, placement[t].first);
    EXPECT_EQ(table.headings.at(0), placement[t].second);
    ASSERT_EQ(table.widths.size(), table.headings.size());
    for (std::size_t column = 0; column + 1 < table.headings.size(); ++column) {
      std::size_t length = 0;
      for (const report::Row& row : table.rows) {
        ASSERT_EQ(row.values.size() + 1, table.headings.size());
        const std::size_t here = encoding::code_point_count(row.values[column]);
        if (length == 0) length = here;
        EXPECT_EQ(here, length) << row.label;
      }
    }
  }
}

}  // namespace test_support
