// What a chart draws of a long series: a few points per pixel column, so
// that drawing stays quick with any number of games, while every figure is
// still computed for every game. A game's x is its number, index + 1.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace history {

struct ChartPoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const ChartPoint&) const = default;
};
using ChartSegment = std::vector<ChartPoint>;

// The line through the values of games [first, last) as drawn `columns`
// pixel columns wide: of each column's run of values, the lowest and the
// highest, in the order in which they come, so that the drawn line reaches
// every extreme. A game without a value (and an infinite one) breaks the line.
// With no more than two games a column, every value is kept.
std::vector<ChartSegment> decimate_line(std::span<const std::optional<double>> values,
                                        std::size_t first, std::size_t last, std::size_t columns);

// The points of games [first, last) with few distinct values (placements):
// each value that occurs in a column once, at the first game that has it.
std::vector<ChartPoint> decimate_points(std::span<const int> values, std::size_t first,
                                        std::size_t last, std::size_t columns);

}  // namespace history
