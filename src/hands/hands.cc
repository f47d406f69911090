#include "hands/hands.h"

#include "hands/report_tables.h"

namespace hands {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  for (const gamelog::ErrorCode code : game.errors) context.error(code);
  add_counters(counters_, game.counters);
  ++counters_.games;
}

report::Report run(std::string_view folder, const gamelog::Filters& filters,
                   const gamelog::RunContext& context) {
  Aggregation aggregation;
  gamelog::walk(folder, filters, gamelog::ErrorGroup::hands, context.error_log, aggregation,
                context.walk);
  return build_report(aggregation.counters());
}

}  // namespace hands
