#include "report/model.h"

#include <algorithm>

namespace report {
namespace {

std::size_t code_points(std::string_view text) {
  // Every byte that does not continue a UTF-8 sequence starts a code point.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

void ResultMap::set(std::string_view label, std::vector<std::string> values) {
  const auto known = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const auto& entry) { return entry.first == label; });
  if (known != entries_.end()) {
    known->second = std::move(values);
  } else {
    entries_.emplace_back(std::string(label), std::move(values));
  }
}

std::string rjust(std::string_view text, std::size_t width) {
  const std::size_t length = code_points(text);
  std::string out;
  if (length < width) out.assign(width - length, ' ');
  out.append(text);
  return out;
}

Table make_table(const TableLayout& layout, const ResultMap& rows, const JustifyRule& justify,
                 BandingRule banded) {
  Table table{layout.column, layout.widths, layout.headings, {}};
  table.rows.reserve(rows.entries().size());
  for (const auto& [label, values] : rows.entries()) {
    const std::size_t width = justify(label);
    Row row{label, {}, banded(table.rows.size())};
    row.values.reserve(values.size());
    for (const std::string& value : values) row.values.push_back(rjust(value, width));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace report
