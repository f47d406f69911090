/*
 * Folds each game's result into running totals, then turns the totals into figures and tables.
 */
#include "analysis/analysis.h"

#include "analysis/figures.h"
#include "analysis/report_tables.h"

namespace analysis {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  if (game.skipped) return context.error(*game.skipped);
  ++counted_games_;
  if (game.fault != replay::Fault::none) return context.error(gamelog::ErrorCode::E5_1);
  counters_ += game.counters;
}

report::Report build_report(const Counters& counters) {
  report::Report report;
  report.method = "analysis";
  report.figures = figures(counters);
  // The figures must be filled in first, since the tables are built from them too.
  report.tables = build_tables(counters, report.figures);
  return report;
}

}  // namespace analysis
