#include "history/decimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

using history::ChartPoint;
using history::ChartSegment;

// With no more than two games a column nothing is left out, and a game
// without a value (or an infinite one) breaks the line.
TEST(DecimateLine, FewGamesKeepEveryValueAndBreakAtGaps) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::optional<double>> values = {1.0, 2.0, std::nullopt, 3.0, inf, 4.0, 5.0};
  const std::vector<ChartSegment> segments = history::decimate_line(values, 0, values.size(), 800);
  const std::vector<ChartSegment> expected = {
      {{1, 1.0}, {2, 2.0}}, {{4, 3.0}}, {{6, 4.0}, {7, 5.0}}};
  EXPECT_EQ(segments, expected);
  // Only the games asked for, numbered from 1 over all of them.
  EXPECT_EQ(history::decimate_line(values, 5, 7, 800),
            (std::vector<ChartSegment>{{{6, 4.0}, {7, 5.0}}}));
  EXPECT_TRUE(history::decimate_line(values, 3, 3, 800).empty());
}

// Many games: at most two points a column, in the order of the games, and
// each column's lowest and highest value among them, so that the drawn line
// has every peak of the full one.
TEST(DecimateLine, EachColumnKeepsItsExtremesInOrder) {
  std::mt19937_64 random(5);
  std::vector<std::optional<double>> values;
  for (int i = 0; i < 50000; ++i) values.push_back(static_cast<double>(random() % 10007) / 7.0);
  const std::size_t columns = 640;
  const std::vector<ChartSegment> segments =
      history::decimate_line(values, 1000, values.size(), columns);
  ASSERT_EQ(segments.size(), 1u);
  const ChartSegment& line = segments.front();
  EXPECT_LE(line.size(), 2 * columns);
  EXPECT_TRUE(std::is_sorted(line.begin(), line.end(),
                             [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; }));
  const std::size_t count = values.size() - 1000;
  for (std::size_t column = 0; column < columns; ++column) {
    double low = INFINITY, high = -INFINITY;
    for (std::size_t i = 1000; i < values.size(); ++i) {
      if ((i - 1000) * columns / count != column) continue;
      low = std::min(low, *values[i]);
      high = std::max(high, *values[i]);
    }
    const auto has = [&](double y) {
      return std::any_of(line.begin(), line.end(), [&](const ChartPoint& p) {
        return p.y == y && (static_cast<std::size_t>(p.x) - 1 - 1000) * columns / count == column;
      });
    };
    ASSERT_TRUE(has(low)) << column;
    ASSERT_TRUE(has(high)) << column;
  }
}

// Placements: each one that occurs in a column, once, at its first game.
TEST(DecimatePoints, EachValueOnceAColumn) {
  const std::vector<int> placements = {1, 1, 4, 2, 2, 2, 3, 1};
  EXPECT_EQ(history::decimate_points(placements, 0, placements.size(), 2),
            (std::vector<ChartPoint>{{1, 1}, {3, 4}, {4, 2}, {5, 2}, {7, 3}, {8, 1}}));
  EXPECT_EQ(history::decimate_points(placements, 0, placements.size(), 100).size(),
            placements.size());
}

}  // namespace
