#include "overall/overall.h"

#include "overall/report_tables.h"

namespace overall {

void Aggregation::add(GameResult&& game, const gamelog::FileContext& context) {
  for (const gamelog::ErrorCode code : game.errors) context.error(code);
  if (!game.counted) return;
  counters_ += game.counters;
  ++counters_.sum_game_cnt;
}

report::Report main(std::string_view folder, std::int64_t room, std::int64_t length,
                    std::int64_t players, std::int64_t recent, const gamelog::RunContext& context) {
  Aggregation aggregation(players);
  gamelog::walk(folder, {room, length, players, recent}, gamelog::ErrorGroup::overall,
                context.error_log, aggregation, context.walk);
  return build_report(aggregation.counters(), players);
}

}  // namespace overall
