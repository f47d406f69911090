#include "overall/overall.h"

#include "overall/report_tables.h"

namespace overall {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  for (const gamelog::ErrorCode code : game.errors) context.error(code);
  if (!game.counted) return;
  counters_ += game.counters;
  ++counters_.games;
}

report::Report run(std::string_view folder, const gamelog::Filters& filters,
                   const gamelog::RunContext& context) {
  Aggregation aggregation(filters.players);
  gamelog::walk(folder, filters, gamelog::ErrorGroup::overall, context.error_log, aggregation,
                context.walk);
  return build_report(aggregation.counters(), filters.players);
}

}  // namespace overall
