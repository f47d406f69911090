/*
 * Measures UTF-8 text in terminal columns and pads with spaces accordingly. write_columns goes
 * over the rows twice, first for the widths and then for the output.
 */
#include "cli/text_columns.h"

#include <algorithm>

namespace cli {

std::size_t display_width(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length, and the mask keeps its payload bits. For E3 81 82 the length
    // is 3, the mask 0x0F and the code 0x3042, which lies in a wide range and adds 2.
    const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t code = byte < 0x80 ? byte : byte & (0x3F >> (length - 1));
    // The second condition stops at the end of a text cut off inside a character.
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

void write_columns(std::ostream& out, const std::vector<std::vector<std::string>>& rows,
                   const std::vector<Align>& aligns) {
  // The number of alignments sets the number of columns: further cells in a row are ignored, and
  // shorter rows are allowed.
  std::vector<std::size_t> widths(aligns.size(), 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], display_width(row[c]));
    }
  }
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      if (c > 0) line += "  ";
      const std::size_t padding = widths[c] - display_width(row[c]);
      if (aligns[c] == Align::right) line.append(padding, ' ');
      line += row[c];
      if (aligns[c] == Align::left) line.append(padding, ' ');
    }
    // For a line of only spaces find_last_not_of returns npos, npos + 1 wraps to 0, and the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
}

}  // namespace cli
