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

// Writes the rows with each column as wide as its widest cell, two spaces
// between columns, and no spaces at the end of a line.
void write_columns(std::ostream& out, const std::vector<std::vector<std::string>>& rows,
                   const std::vector<Align>& aligns);

}  // namespace cli
