/*
 * Keeps one record for each game that the overall scan counted. Scanning is const and changes
 * nothing here; adding a game reports its errors and stores its record, and the records are put in
 * order only when the list is taken.
 */
#include "history/aggregation.h"

#include <utility>

#include "gamelog/records.h"

namespace history {

ScannedGame Aggregation::scan(const gamelog::GameInput& game) const {
  return {overall::scan_game(game, players_), game.room_code,
          gamelog::is_three_player(game.type_bits) ? 3 : 4};
}

void Aggregation::add(ScannedGame&& game, const gamelog::FileContext& context) {
  // Errors are reported before the counted test, so a game that leaves no record still has its
  // errors written.
  for (const gamelog::ErrorCode code : game.result.errors) context.error(code);
  if (game.result.counted) games_.push_back(make_record(game, context.path_text));
}

GameRecord make_record(const ScannedGame& game, std::string_view path_text) {
  using overall::all;
  const overall::GameResult& result = game.result;
  const overall::Counters& c = result.counters;
  GameRecord record;
  record.path = std::string(path_text);
  record.room_code = game.room_code;
  record.players = game.players;
  record.placement = result.placement;
  record.points = c.final_point_sum;
  record.rank_index = result.player_rank_index;
  record.rate = result.player_rate;
  record.rounds = all(c.rounds);
  record.wins = all(c.wins);
  record.deal_ins = all(c.deal_ins);
  record.riichi = all(c.riichi_declarations);
  record.calls = all(c.called_rounds);
  record.draws = all(c.exhaustive_draws);
  record.aborts = all(c.abortive_draws);
  record.balance = all(c.gains) + all(c.losses);
  return record;
}

// Callable only on an rvalue, because it moves the records out; read the game count before this
// call.
GameList Aggregation::game_list() && {
  GameList list{overall::rank_form(players_), std::move(games_)};
  order_games(list.games);
  return list;
}

}  // namespace history
