/*
 * Turns counters into a report: the figures are computed first, because the tables are built from
 * them.
 */
#include "situations/situations.h"

#include "situations/figures.h"
#include "situations/report_tables.h"

namespace situations {

report::Report build_report(const Counters& counters) {
  report::Report report;
  report.method = "situations";
  report.figures = figures(counters);
  report.tables = build_tables(report.figures);
  return report;
}

}  // namespace situations
