// The aggregation that the walk feeds for a statistics built on the replay of every round.
// It counts games for the recent-games limit exactly as the overall statistics do, the games
// that do not replay included, and writes their E1 lines but none of their E2 lines; a game
// that does not replay writes E5-1 and adds nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "gamelog/error_log.h"
#include "gamelog/filters.h"
#include "gamelog/walk.h"
#include "replay/replay.h"
#include "replay/shanten.h"

namespace replay {

// What one game adds to such a statistics.
template <typename Counters>
struct ReplayedGame {
  // The header's code when the overall statistics would not count the game; nothing else of
  // it is then looked at.
  std::optional<gamelog::ErrorCode> skipped;
  // Why the game does not replay (Fault::none when it does); such a game adds nothing.
  Fault fault = Fault::none;
  Counters counters;  // the game's own, its count included, when it replays
};

// `Result` has the game's `skipped` header code, its replay `fault` and its `counters`;
// `analyse(game, players)` makes it, players being the run's player-count filter.
template <typename Result, Result (*analyse)(const gamelog::GameInput&, gamelog::PlayerFilter)>
class ReplayAggregation {
 public:
  using Counters = decltype(Result::counters);

  explicit ReplayAggregation(gamelog::PlayerFilter players) : players_(players) {}

  Result scan(const gamelog::GameInput& game) const { return analyse(game, players_); }
  void add(Result&& game, const gamelog::FileContext& context) {
    if (game.skipped) return context.error(*game.skipped);
    ++counted_games_;
    if (game.fault != Fault::none) return context.error(gamelog::ErrorCode::E5_1);
    counters_ += game.counters;
  }
  std::int64_t game_count() const { return counted_games_; }
  const Counters& counters() const { return counters_; }

 private:
  TablesInAdvance tables_;  // ready, most often, by the time the first game is replayed
  gamelog::PlayerFilter players_;
  std::int64_t counted_games_ = 0;
  Counters counters_;
};

}  // namespace replay
