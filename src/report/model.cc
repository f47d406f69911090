/*
 * Collects labelled rows in first-set order and turns them into a table of padded texts.
 * make_table asks the justify rule for a width by label and the banding rule by row index.
 */
#include "report/model.h"

#include <algorithm>

#include "encoding/utf8.h"

namespace report {

void RowsByLabel::set(std::string_view label, std::vector<std::string> values) {
  const auto known = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const auto& entry) { return entry.first == label; });
  if (known != entries_.end()) {
    known->second = std::move(values);
  } else {
    entries_.emplace_back(std::string(label), std::move(values));
  }
}

std::string rjust(std::string_view text, std::size_t width) {
  // Counts code points, not bytes, so multi-byte text is not padded too little; "12" at width 5
  // gets three spaces.
  const std::size_t length = encoding::code_point_count(text);
  std::string out;
  if (length < width) out.assign(width - length, ' ');
  out.append(text);
  return out;
}

Table make_table(const TableLayout& layout, const RowsByLabel& rows, const JustifyRule& justify,
                 BandingRule banded) {
  Table table{layout.column, layout.widths, layout.headings, {}};
  table.rows.reserve(rows.entries().size());
  for (const auto& [label, values] : rows.entries()) {
    const std::size_t width = justify(label);
    // The size before the row is added is the row's own 0-based index.
    Row row{label, {}, banded(table.rows.size())};
    row.values.reserve(values.size());
    for (const std::string& value : values) row.values.push_back(rjust(value, width));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace report
