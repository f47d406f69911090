#include "report/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

#include "encoding/utf8.h"
#include "report/ordered_blocks.h"

namespace report {
namespace {

// Elements of a long array that one thread makes at a time.
constexpr std::size_t ELEMENTS_PER_BLOCK = 64;

// Ill-formed UTF-8 is replaced rather than stopping the report.
void write_scalar(std::ostream& out, const Json& value) {
  out << value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// What the library makes of each byte: 0 for one it writes as it is, HIGH
// for a byte of a multi-byte sequence, ESCAPED for a control character,
// delete, quote or backslash.
constexpr unsigned char HIGH = 1, ESCAPED = 2;
constexpr std::array<unsigned char, 256> BYTE_KINDS = [] {
  std::array<unsigned char, 256> kinds{};
  for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
    if (byte < 0x20 || byte == 0x7f || byte == '"' || byte == '\\') kinds[byte] = ESCAPED;
    if (byte >= 0x80) kinds[byte] = HIGH;
  }
  return kinds;
}();

// What write_scalar writes for a text: the text as it is where it is
// well-formed UTF-8 without a control character, delete, quote or
// backslash, which the library writes unchanged, else the library's
// escaping.
void append_text(std::string& out, std::string_view text) {
  unsigned char kinds = 0;
  for (const char c : text) kinds |= BYTE_KINDS[static_cast<unsigned char>(c)];
  const bool plain =
      (kinds & ESCAPED) == 0 && ((kinds & HIGH) == 0 || encoding::is_valid_utf8(text));
  if (!plain) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void write_name(std::ostream& out, std::string_view name) {
  // The name goes through a Json string so that quotes and control characters in it are escaped.
  write_scalar(out, Json(name));
  out << ": ";
}

void new_line(std::ostream& out, int depth) {
  out << '\n' << std::string(static_cast<std::size_t>(2 * depth), ' ');
}

// Empty arrays and objects pass. {"a": [1, 2]} fits on one line, but [[1], [2]] does not, because
// an array may hold only scalars.
bool stands_on_one_line(const Json& value) {
  if (value.is_array()) {
    return std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_primitive(); });
  }
  if (value.is_object()) {
    return std::all_of(value.begin(), value.end(),
                       [](const Json& member) { return stands_on_one_line(member); });
  }
  return true;
}

// A share with its count, whole and interval, a mean with its sum and whole, a count with
// its count; numbers as JSON integers, texts as shown.
Json figure_json(const Figure& figure) {
  Json json = {{"table", figure.table}, {"label", figure.label}};
  switch (figure.kind) {
    case FigureKind::share:
      json["count"] = figure.count;
      json["of"] = figure.of;
      json["value"] = figure.value;
      json["low"] = figure.low;
      json["high"] = figure.high;
      break;
    case FigureKind::mean:
      json["sum"] = figure.sum;
      json["of"] = figure.of;
      json["value"] = figure.value;
      break;
    case FigureKind::count:
      json["count"] = figure.count;
      break;
  }
  return json;
}

Json figures_json(const std::vector<Figure>& figures) {
  Json json = Json::array();
  for (const Figure& figure : figures) json.push_back(figure_json(figure));
  return json;
}

}  // namespace

Json report_json(const Report& report) {
  // An explicit array, since a default Json would be written as null for a report without tables.
  Json tables = Json::array();
  for (const Table& table : report.tables) {
    Json rows = Json::array();
    for (const Row& row : table.rows) {
      rows.push_back({{"label", row.label}, {"values", row.values}, {"banded", row.banded}});
    }
    tables.push_back({{"column", table.column},
                      {"widths", table.widths},
                      {"headings", table.headings},
                      {"rows", std::move(rows)}});
  }
  Json json = {{"method", report.method}, {"tables", std::move(tables)}};
  if (!report.figures.empty()) json["figures"] = figures_json(report.figures);
  return json;
}

void write_json(std::ostream& out, const Json& value, int depth) {
  if (value.is_primitive()) return write_scalar(out, value);
  const bool one_line = stands_on_one_line(value);
  const bool object = value.is_object();
  out << (object ? '{' : '[');
  bool first = true;
  for (auto item = value.begin(); item != value.end(); ++item) {
    if (one_line) {
      if (!first) out << ", ";
    } else {
      if (!first) out << ',';
      new_line(out, depth + 1);
    }
    // key() throws for an array's iterator, so it is asked for objects only.
    if (object) write_name(out, item.key());
    write_json(out, *item, depth + 1);
    first = false;
  }
  // The closing bracket goes back to the level of the value itself, two spaces left of its items.
  if (!one_line && !value.empty()) new_line(out, depth);
  out << (object ? '}' : ']');
}

JsonObjectWriter::JsonObjectWriter(std::ostream& out, int depth) : out_(out), depth_(depth) {
  out_ << '{';
}

// The comma is written before each member but the first, so none trails when finish is called.
// Members are not known ahead, so each takes its own line, even where write_json would use one
// line for the whole object.
void JsonObjectWriter::begin_member(std::string_view name) {
  if (!empty_) out_ << ',';
  empty_ = false;
  new_line(out_, depth_ + 1);
  write_name(out_, name);
}

void JsonObjectWriter::member(std::string_view name, const Json& value) {
  begin_member(name);
  write_json(out_, value, depth_ + 1);
}

void JsonObjectWriter::array_member(
    std::string_view name, std::size_t count,
    const std::function<void(std::string&, std::size_t)>& write_element, unsigned threads) {
  begin_member(name);
  if (count == 0) {
    out_ << "[]";
    return;
  }
  out_ << '[';
  // A line end, then the element's indentation (built in place: g++ 12 warns
  // wrongly of an overlapping copy in "\n" + std::string(...)).
  std::string indent(1 + static_cast<std::size_t>(2 * (depth_ + 2)), ' ');
  indent.front() = '\n';
  // Elements are made a block at a time, on up to `threads` threads, and
  // written in order; only a few blocks are held beside a long document.
  const std::size_t blocks = (count + ELEMENTS_PER_BLOCK - 1) / ELEMENTS_PER_BLOCK;
  write_blocks_in_order(
      blocks, threads,
      [&](std::string& text, std::size_t block) {
        const std::size_t begin = block * ELEMENTS_PER_BLOCK;
        const std::size_t end = std::min(count, begin + ELEMENTS_PER_BLOCK);
        for (std::size_t i = begin; i < end; ++i) {
          if (i > 0) text += ',';
          text += indent;
          write_element(text, i);
        }
      },
      [this](const std::string& text) { out_ << text; });
  new_line(out_, depth_ + 1);
  out_ << ']';
}

OneLineObjectWriter::OneLineObjectWriter(std::string& out) : out_(out) {
  out_ += '{';
}

void OneLineObjectWriter::begin_member(std::string_view name) {
  if (!empty_) out_ += ", ";
  empty_ = false;
  append_text(out_, name);
  out_ += ": ";
}

void OneLineObjectWriter::member(std::string_view name, std::int64_t value) {
  begin_member(name);
  char digits[24];
  const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
  out_.append(digits, end);
}

void OneLineObjectWriter::member(std::string_view name, std::string_view text) {
  begin_member(name);
  append_text(out_, text);
}

void OneLineObjectWriter::finish() {
  out_ += '}';
}

// An object without members comes out as {}. The closing brace is written only here, not when the
// writer is destroyed.
void JsonObjectWriter::finish() {
  if (!empty_) new_line(out_, depth_);
  out_ << '}';
}

}  // namespace report
