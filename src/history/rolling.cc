/*
 * Computes each game's figures over the window that ends with it, in one pass. WindowSums gains
 * the entering game and loses the leaving one, and every figure but the running points total is
 * derived from it.
 */
#include "history/rolling.h"

#include <algorithm>

namespace history {
namespace {

std::optional<double> per_round(std::int64_t count, std::int64_t rounds) {
  if (rounds == 0) return std::nullopt;
  return static_cast<double>(count) / static_cast<double>(rounds);
}

// The integer sums of the games in the window.
struct WindowSums {
  // Integer sums make taking a game out exact; floating-point sums would gather rounding errors
  // along a long history.
  std::int64_t games = 0;
  std::int64_t placements = 0;
  std::int64_t rounds = 0, wins = 0, deal_ins = 0, riichi = 0, calls = 0, drawn = 0;
  Placements placements_by_room{};

  // Adds a game with `sign` 1 and takes it out with -1.
  void add(const GameRecord& game, std::int64_t sign) {
    games += sign;
    placements += sign * game.placement;
    rounds += sign * game.rounds;
    wins += sign * game.wins;
    deal_ins += sign * game.deal_ins;
    riichi += sign * game.riichi;
    calls += sign * game.calls;
    drawn += sign * (game.draws + game.aborts);
    add_placement(placements_by_room, game, sign);
  }
};

}  // namespace

std::vector<RollingFigures> rolling_figures(std::span<const GameRecord> games, std::int64_t window,
                                            RankForm form) {
  // The upper bound of one more than the number of games lets no game leave when the window is
  // larger, and keeps the clamp's bounds in order for an empty list.
  const auto width = static_cast<std::size_t>(
      std::clamp<std::int64_t>(window, 1, static_cast<std::int64_t>(games.size()) + 1));
  std::vector<RollingFigures> figures;
  figures.reserve(games.size());
  WindowSums sums;
  double total_points = 0.0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    sums.add(games[i], 1);
    // With width 3, game index 3 enters and index 0 leaves, so 1 to 3 remain. The window always
    // holds the current game, so the mean never divides by zero.
    if (i >= width) sums.add(games[i - width], -1);
    total_points += games[i].points;
    figures.push_back({
        static_cast<double>(sums.placements) / static_cast<double>(sums.games),
        overall::stable_dan(sums.placements_by_room, form),
        per_round(sums.wins, sums.rounds),
        per_round(sums.deal_ins, sums.rounds),
        per_round(sums.riichi, sums.rounds),
        per_round(sums.calls, sums.rounds),
        per_round(sums.drawn, sums.rounds),
        total_points,
    });
  }
  return figures;
}

}  // namespace history
