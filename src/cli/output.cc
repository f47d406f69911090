/*
 * Prints a report as JSON, aligned text or CSV, with write_report choosing between them. Text and
 * CSV both name their tables through table_titles, so a table has the same title in either format.
 * The text writer measures labels but prints values as they come, with their padding; the CSV
 * writer strips leading padding and gives every line the same number of fields.
 */
#include "cli/output.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/text_columns.h"
#include "report/csv.h"
#include "report/json.h"

namespace cli {
namespace {

void write_csv_field(std::ostream& out, std::string_view text) {
  std::string field;
  report::append_csv_field(field, text);
  out << field;
}

// Removes leading spaces only: "  12.5" becomes "12.5", and a text of nothing but spaces becomes
// empty. The result points into the argument's storage and must not outlive it.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// A name for each table: its first heading, numbered where two tables share it.
std::vector<std::string> table_titles(const report::Report& report) {
  std::map<std::string, int> seen;
  std::map<std::string, int> total;
  // The totals have to be complete before any title is made, so that the first of several equal
  // headings is numbered too: headings A, B, A give "A 1", "B", "A 2". Every table needs at least
  // one heading, because front() is read unchecked.
  for (const report::Table& table : report.tables) ++total[table.headings.front()];
  std::vector<std::string> titles;
  for (const report::Table& table : report.tables) {
    const std::string& heading = table.headings.front();
    const int number = ++seen[heading];
    titles.push_back(total[heading] > 1 ? heading + " " + std::to_string(number) : heading);
  }
  return titles;
}

}  // namespace

void write_json(std::ostream& out, const report::Report& report) {
  report::write_json(out, report::report_json(report));
  out << '\n';
}

void write_text(std::ostream& out, const report::Report& report) {
  const std::vector<std::string> titles = table_titles(report);
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
    // Starts from the heading's width, so the label column is never narrower than the table's
    // first heading even when all labels are short.
    std::size_t label_width = display_width(table.headings.front());
    for (const report::Row& row : table.rows) {
      label_width = std::max(label_width, display_width(row.label));
    }
    if (t > 0) out << '\n';
    out << "[" << titles[t] << "]\n";
    // Headings of the value columns, where the table has them (the yaku tables).
    const bool value_headings = std::any_of(table.headings.begin() + 1, table.headings.end(),
                                            [](const std::string& h) { return !h.empty(); });
    if (value_headings) {
      pad_to(out, "", label_width);
      for (std::size_t c = 1; c < table.headings.size(); ++c) {
        out << "  ";
        // Only the first row is measured, which relies on the values of a column sharing one
        // width. That row must also have a value for each heading after the first; the index is c
        // - 1 because heading 0 belongs to the labels.
        const std::size_t value_width =
            table.rows.empty() ? 0 : display_width(table.rows.front().values[c - 1]);
        // Pads before the heading, so it ends where the values end. A heading wider than the value
        // gets no padding.
        for (std::size_t w = display_width(table.headings[c]); w < value_width; ++w) out << ' ';
        out << table.headings[c];
      }
      out << '\n';
    }
    for (const report::Row& row : table.rows) {
      pad_to(out, row.label, label_width);
      for (const std::string& value : row.values) out << "  " << value;
      out << '\n';
    }
  }
}

// Two value columns, as every row of the overall and winning-hand reports
// has at most; a report with wider rows (the play analysis: value, count,
// interval and reference) gets one column for each value, so that none is lost.
std::size_t csv_value_columns(const report::Report& report) {
  // Never below 2, even for a report without rows; a longest row of four values gives 4.
  std::size_t columns = 2;
  for (const report::Table& table : report.tables) {
    for (const report::Row& row : table.rows) columns = std::max(columns, row.values.size());
  }
  return columns;
}

void write_csv(std::ostream& out, const report::Report& report) {
  const std::size_t value_columns = csv_value_columns(report);
  out << report::CSV_BYTE_ORDER_MARK << "table,column,label,value";
  // The first value column is plain "value" and numbering starts at 2, so three columns read
  // "value,value2,value3".
  for (std::size_t v = 2; v <= value_columns; ++v) out << ",value" << v;
  out << ",banded" << report::CSV_LINE_END;
  const std::vector<std::string> titles = table_titles(report);
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
    for (const report::Row& row : table.rows) {
      write_csv_field(out, titles[t]);
      out << ',' << table.column << ',';
      write_csv_field(out, row.label);
      for (std::size_t v = 0; v < value_columns; ++v) {
        out << ',';
        // A row with fewer values still writes its commas, leaving empty fields, so that "banded"
        // stays in the last column on every line.
        if (v < row.values.size()) write_csv_field(out, trimmed(row.values[v]));
      }
      out << ',' << (row.banded ? "true" : "false") << report::CSV_LINE_END;
    }
  }
}

void write_report(std::ostream& out, const report::Report& report, Format format) {
  switch (format) {
    case Format::json:
      return write_json(out, report);
    case Format::text:
      return write_text(out, report);
    case Format::csv:
      return write_csv(out, report);
  }
}

}  // namespace cli
