#include "cli/output.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cli {
namespace {

void write_json_string(std::ostream& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  out << '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (byte < 0x20) {
      out << "\\u00" << HEX[byte >> 4] << HEX[byte & 0xF];
    } else {
      out << c;
    }
  }
  out << '"';
}

template <typename T, typename WriteItem>
void write_json_array(std::ostream& out, const std::vector<T>& items, WriteItem write_item) {
  out << '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out << ", ";
    write_item(items[i]);
  }
  out << ']';
}

// The figures one by one: a share with its count, whole and interval, a mean with its sum
// and whole, a count with its count; numbers as JSON integers, texts as shown.
void write_json_figures(std::ostream& out, const std::vector<report::Figure>& figures) {
  out << ",\n  \"figures\": [";
  for (std::size_t f = 0; f < figures.size(); ++f) {
    const report::Figure& figure = figures[f];
    out << (f > 0 ? ",\n" : "\n") << "    {\"table\": ";
    write_json_string(out, figure.table);
    out << ", \"label\": ";
    write_json_string(out, figure.label);
    switch (figure.kind) {
      case report::FigureKind::share:
        out << ", \"count\": " << figure.count << ", \"of\": " << figure.of << ", \"value\": ";
        write_json_string(out, figure.value);
        out << ", \"low\": ";
        write_json_string(out, figure.low);
        out << ", \"high\": ";
        write_json_string(out, figure.high);
        break;
      case report::FigureKind::mean:
        out << ", \"sum\": " << figure.sum << ", \"of\": " << figure.of << ", \"value\": ";
        write_json_string(out, figure.value);
        break;
      case report::FigureKind::count:
        out << ", \"count\": " << figure.count;
        break;
    }
    out << '}';
  }
  out << "\n  ]";
}

// Columns a text takes in a terminal: East Asian wide characters take two.
std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t code = byte < 0x80 ? byte : byte & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFF00 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6);
    width += wide ? 2 : 1;
    i += length;
  }
  return width;
}

void pad_to(std::ostream& out, std::string_view text, std::size_t width) {
  out << text;
  for (std::size_t w = display_width(text); w < width; ++w) out << ' ';
}

void write_csv_field(std::ostream& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out << text;
    return;
  }
  out << '"';
  for (const char c : text) {
    if (c == '"') out << '"';
    out << c;
  }
  out << '"';
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// A name for each table: its first heading, numbered where two tables share it.
std::vector<std::string> table_titles(const report::Report& report) {
  std::map<std::string, int> seen;
  std::map<std::string, int> total;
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
  out << "{\n  \"method\": ";
  write_json_string(out, report.method);
  out << ",\n  \"tables\": [";
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
    out << (t > 0 ? ",\n" : "\n") << "    {\n      \"column\": " << table.column
        << ",\n      \"widths\": ";
    write_json_array(out, table.widths, [&](int width) { out << width; });
    out << ",\n      \"headings\": ";
    write_json_array(out, table.headings,
                     [&](const std::string& heading) { write_json_string(out, heading); });
    out << ",\n      \"rows\": [";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      const report::Row& row = table.rows[r];
      out << (r > 0 ? ",\n" : "\n") << "        {\"label\": ";
      write_json_string(out, row.label);
      out << ", \"values\": ";
      write_json_array(out, row.values,
                       [&](const std::string& value) { write_json_string(out, value); });
      out << ", \"banded\": " << (row.banded ? "true" : "false") << '}';
    }
    out << "\n      ]\n    }";
  }
  out << "\n  ]";
  if (!report.figures.empty()) write_json_figures(out, report.figures);
  out << "\n}\n";
}

void write_text(std::ostream& out, const report::Report& report) {
  const std::vector<std::string> titles = table_titles(report);
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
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
        const std::size_t value_width =
            table.rows.empty() ? 0 : display_width(table.rows.front().values[c - 1]);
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

void write_csv(std::ostream& out, const report::Report& report) {
  // The byte order mark lets spreadsheet programs read the Japanese labels as UTF-8.
  out << "\xEF\xBB\xBF"
      << "table,column,label,value,value2,banded\r\n";
  const std::vector<std::string> titles = table_titles(report);
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    const report::Table& table = report.tables[t];
    for (const report::Row& row : table.rows) {
      write_csv_field(out, titles[t]);
      out << ',' << table.column << ',';
      write_csv_field(out, row.label);
      for (std::size_t v = 0; v < 2; ++v) {
        out << ',';
        if (v < row.values.size()) write_csv_field(out, trimmed(row.values[v]));
      }
      out << ',' << (row.banded ? "true" : "false") << "\r\n";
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
