/*
 * Measures UTF-8 text in terminal columns and lays out tables by that measure. ColumnTable widens
 * its columns as cells are added and pads only in `write`, so rows can be added without knowing
 * the widths beforehand.
 */
#include "cli/text_columns.h"

#include <algorithm>
#include <utility>

namespace cli {

std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four bytes. E3
    // 81 82 becomes 3, then 0xC1, then 0x3042, which is wide and counts two.
    char32_t code = byte < 0x80 ? byte : byte & (0x3F >> (length - 1));
    // The second bound keeps a character cut off at the end of the text from being read past it.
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

ColumnTable::ColumnTable(std::vector<Align> aligns)
    : aligns_(std::move(aligns)), widths_(aligns_.size(), 0) {}

void ColumnTable::add_row() {
  rows_.emplace_back();
  cells_in_row_ = 0;
}

// Needs a row started by add_row.
void ColumnTable::add_cell(std::string_view text) {
  if (cells_in_row_ >= aligns_.size()) return;
  std::string& row = rows_.back();
  if (cells_in_row_ > 0) row += '\0';
  row += text;
  widths_[cells_in_row_] = std::max(widths_[cells_in_row_], display_width(text));
  ++cells_in_row_;
}

void ColumnTable::add_row(const std::vector<std::string>& cells) {
  add_row();
  for (const std::string& cell : cells) add_cell(cell);
}

void ColumnTable::write(std::ostream& out) const {
  std::string line;
  for (const std::string& row : rows_) {
    line.clear();
    std::size_t begin = 0;
    // `<=` lets a last empty cell through: for "a" and a NUL, begin reaches 2, the size, and one
    // more cell is padded.
    for (std::size_t c = 0; begin <= row.size(); ++c) {
      const std::size_t end = std::min(row.find('\0', begin), row.size());
      const std::string_view cell(row.data() + begin, end - begin);
      if (c > 0) line += "  ";
      const std::size_t padding = widths_[c] - display_width(cell);
      if (aligns_[c] == Align::right) line.append(padding, ' ');
      line += cell;
      if (aligns_[c] == Align::left) line.append(padding, ' ');
      begin = end + 1;
    }
    // On a blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
}

}  // namespace cli
