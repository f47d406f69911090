/*
 * Turns finished counters into a report; the figure list comes first because the tables are built
 * from it too.
 */
#include "analysis/analysis.h"

#include "analysis/figures.h"
#include "analysis/report_tables.h"

namespace analysis {

report::Report build_report(const Counters& counters) {
  report::Report report;
  report.method = "analysis";
  report.figures = figures(counters);
  report.tables = build_tables(counters, report.figures);
  return report;
}

}  // namespace analysis
