#include "hands/hands.h"

#include "hands/report_tables.h"

namespace hands {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  for (const gamelog::ErrorCode code : game.errors) context.error(code);
  add_counters(counters_, game.counters);
  ++counters_.sum_game_cnt;
}

report::Report main2(std::string_view folder, std::int64_t room, std::int64_t length,
                     std::int64_t players, std::int64_t recent,
                     const gamelog::RunContext& context) {
  Aggregation aggregation;
  gamelog::walk(folder, {room, length, players, recent}, gamelog::ErrorGroup::hands,
                context.error_log, aggregation, context.walk);
  return build_report(aggregation.counters());
}

}  // namespace hands
