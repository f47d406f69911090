#include "analysis/analysis.h"

#include "analysis/report_tables.h"

namespace analysis {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  if (game.skipped) return context.error(*game.skipped);
  ++counted_games_;
  if (game.fault != replay::Fault::none) return context.error(gamelog::ErrorCode::E5_1);
  counters_ += game.counters;
}

Result build_result(const Counters& counters) {
  Result result;
  result.figures = figures(counters);
  result.report = build_report(counters, result.figures);
  result.mean_shanten_by_turn = mean_shanten_by_turn(counters);
  return result;
}

Result run(std::string_view folder, const gamelog::Filters& filters,
           const gamelog::RunContext& context) {
  Aggregation aggregation(filters.players);
  gamelog::walk(folder, filters, gamelog::ErrorGroup::overall, context.error_log, aggregation,
                context.walk);
  return build_result(aggregation.counters());
}

}  // namespace analysis
