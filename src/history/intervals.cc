/*
 * Computes the figures of a set of games with their 95 % intervals. side_figures gathers
 * placements, points and counter sums in one pass, then fills each row from a mean, a rate or the
 * bootstrap. Missing ends mean that no interval exists, and the disjointness test relies on that.
 */
#include "history/intervals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "history/bootstrap.h"

namespace history {

Estimate mean_estimate(std::span<const double> values) {
  if (values.empty()) return {};
  const double n = static_cast<double>(values.size());
  double sum = 0.0;
  for (const double x : values) sum += x;
  const double mean = sum / n;
  if (values.size() < 2) return {mean, std::nullopt, std::nullopt};
  double squares = 0.0;
  for (const double x : values) squares += (x - mean) * (x - mean);
  // Dividing by n - 1 is why a single value has no ends. Placements 1, 2, 3 give mean 2, s = 1 and
  // half = 1.132, so the ends are 0.868 and 3.132: they are not held to the range of the values.
  const double s = std::sqrt(squares / (n - 1.0));
  const double half = Z95 * s / std::sqrt(n);
  return {mean, mean - half, mean + half};
}

Estimate rate_estimate(std::int64_t count, std::int64_t rounds) {
  if (rounds <= 0) return {};
  const double n = static_cast<double>(rounds);
  const double p = static_cast<double>(count) / n;
  // With p above 1, p * (1 - p) is negative and the square root below could be NaN.
  if (count > rounds) return {p, std::nullopt, std::nullopt};
  const double z2 = Z95 * Z95;
  const double center = p + z2 / (2.0 * n);
  const double half = Z95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
  const double scale = 1.0 + z2 / n;
  // For 0 of 10 rounds, center and half are both 0.192 and scale is 1.384, giving 0 to 0.278. The
  // clamp removes rounding that strays just outside [0, 1].
  return {p, std::clamp((center - half) / scale, 0.0, 1.0),
          std::clamp((center + half) / scale, 0.0, 1.0)};
}

SideFigures side_figures(std::span<const GameRecord> games, RankForm form, unsigned threads) {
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
    drawn += game.draws + game.aborts;
  }

  const auto set = [&side](Figure figure, Estimate estimate) {
    side.rows[static_cast<std::size_t>(figure)] = estimate;
  };
  set(Figure::mean_placement, mean_estimate(placements));
  // The bootstrap supplies only the ends; the value itself comes from the real counts in by_room.
  const IntervalEnds rank_ends = stable_rank_interval(games, form, threads);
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
  if (!a.has_interval() || !b.has_interval()) return false;
  // Strict comparisons make touching intervals overlap: 1 to 2 and 2 to 3 are not disjoint.
  return *a.low > *b.high || *b.low > *a.high;
}

}  // namespace history
