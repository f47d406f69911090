/*
 * Computes the figures of a set of games, each as a value with an optional interval, and tells
 * whether two such intervals lie apart. One pass over the games gathers placements, points and
 * round totals; means, rates and the stable rank are then derived from these. The stable rank's
 * interval comes from the bootstrap, either run here or handed in by a caller that has already
 * resampled several sets together.
 */
#include "history/intervals.h"

#include <vector>

#include "estimates/intervals.h"

namespace history {

Estimate mean_estimate(std::span<const double> values) {
  const std::optional<estimates::Mean> mean = estimates::mean_interval(values);
  if (!mean) return {};
  // A mean can exist without an interval; the value is kept and both ends stay empty.
  if (!mean->interval) return {mean->value, std::nullopt, std::nullopt};
  return {mean->value, mean->interval->low, mean->interval->high};
}

Estimate rate_estimate(std::int64_t count, std::int64_t rounds) {
  // Without rounds there is no rate at all, and the division below would be by zero.
  if (rounds <= 0) return {};
  const double p = static_cast<double>(count) / static_cast<double>(rounds);
  const std::optional<estimates::Interval> ends = estimates::wilson_interval(count, rounds);
  if (!ends) return {p, std::nullopt, std::nullopt};
  return {p, ends->low, ends->high};
}

SideFigures side_figures(std::span<const GameRecord> games, RankForm form, unsigned threads) {
  return side_figures(games, form, stable_rank_interval(games, form, threads));
}

// The ends must come from the same games and form, since nothing here checks that they fit the
// value computed beside them.
SideFigures side_figures(std::span<const GameRecord> games, RankForm form,
                         const IntervalEnds& rank_ends) {
  SideFigures side;
  side.games = static_cast<std::int64_t>(games.size());
  std::vector<double> placements, points;
  placements.reserve(games.size());
  points.reserve(games.size());
  Placements by_room{};
  std::int64_t rounds = 0, wins = 0, deal_ins = 0, riichi = 0, calls = 0, drawn = 0;
  for (const GameRecord& game : games) {
    placements.push_back(static_cast<double>(game.placement));
    points.push_back(game.points);
    add_placement(by_room, game);
    rounds += game.rounds;
    wins += game.wins;
    deal_ins += game.deal_ins;
    riichi += game.riichi;
    calls += game.calls;
    // Draws and aborts share one total, so 3 draws and 1 abort in 40 rounds give a draw rate of
    // 0.1.
    drawn += game.draws + game.aborts;
  }

  const auto set = [&side](Figure figure, Estimate estimate) {
    side.rows[static_cast<std::size_t>(figure)] = estimate;
  };
  set(Figure::mean_placement, mean_estimate(placements));
  set(Figure::stable_rank, {overall::stable_dan(by_room, form), rank_ends.low, rank_ends.high});
  set(Figure::win_rate, rate_estimate(wins, rounds));
  set(Figure::deal_in_rate, rate_estimate(deal_ins, rounds));
  set(Figure::riichi_rate, rate_estimate(riichi, rounds));
  set(Figure::call_rate, rate_estimate(calls, rounds));
  set(Figure::draw_rate, rate_estimate(drawn, rounds));
  set(Figure::mean_points, mean_estimate(points));
  return side;
}

bool intervals_disjoint(const Estimate& a, const Estimate& b) {
  // A missing interval proves no difference, so the answer is false.
  if (!a.has_interval() || !b.has_interval()) return false;
  // Ends that touch count as overlapping: 0.20 to 0.25 against 0.25 to 0.30 gives false.
  return *a.low > *b.high || *b.low > *a.high;
}

}  // namespace history
