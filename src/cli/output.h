// Printing a report in the formats of haineria-cli.
#pragma once

#include <ostream>

#include "cli/options.h"
#include "report/model.h"

namespace cli {

// One JSON object: the method, every table with its column, widths, headings and rows, texts
// exactly as the window shows them, and the report's figures one by one where it has them.
void write_json(std::ostream& out, const report::Report& report);

// The tables one below the other, columns aligned for a terminal.
void write_text(std::ostream& out, const report::Report& report);

// One line per table row, with the table's title, for spreadsheets.
void write_csv(std::ostream& out, const report::Report& report);

void write_report(std::ostream& out, const report::Report& report, Format format);

}  // namespace cli
