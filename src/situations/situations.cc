#include "situations/situations.h"

#include "situations/figures.h"
#include "situations/report_tables.h"

namespace situations {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  if (game.skipped) return context.error(*game.skipped);
  ++counted_games_;
  if (game.fault != replay::Fault::none) return context.error(gamelog::ErrorCode::E5_1);
  counters_ += game.counters;
}

report::Report build_report(const Counters& counters) {
  report::Report report;
  report.method = "situations";
  report.figures = figures(counters);
  report.tables = build_tables(report.figures);
  return report;
}

}  // namespace situations
