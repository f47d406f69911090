/*
 * Thins a long series of games to a few chart points per pixel column. Both public functions cut
 * the range to the values there are, assign each game a column by integer arithmetic, and drop
 * their per-column state when the column changes. The line form gathers runs of values in Extremes
 * and splits wherever a value is missing; the point form skips repeats within a column. Columns
 * never go back as the game index grows, so one pass holding the state of one column is enough.
 */
#include "history/decimate.h"

#include <algorithm>
#include <cmath>

namespace history {
namespace {

// The column of game `index` among `count` games from `first`, spread over `columns`.
std::size_t column_of(std::size_t index, std::size_t first, std::size_t count,
                      std::size_t columns) {
  // Multiplying before dividing spreads the remainder: 10 games over 4 columns fall into 0 0 0 1 1
  // 2 2 2 3 3. The result stays below `columns` for an index inside the range, and callers return
  // early on an empty range, so `count` is not zero here.
  return (index - first) * columns / count;
}

double game_x(std::size_t index) {
  return static_cast<double>(index + 1);
}

// The lowest and highest value of one run of values within one column.
class Extremes {
 public:
  void take(std::size_t index, double value) {
    // Strict comparisons keep the first game among equal values, so a flat run ends with low_ ==
    // high_ and flush gives one point instead of two.
    if (empty_ || value < low_value_) {
      low_ = index;
      low_value_ = value;
    }
    if (empty_ || value > high_value_) {
      high_ = index;
      high_value_ = value;
    }
    empty_ = false;
  }
  // Appends the extremes in the order of their games and starts afresh.
  void flush(ChartSegment& segment) {
    if (empty_) return;
    const ChartPoint low{game_x(low_), low_value_};
    const ChartPoint high{game_x(high_), high_value_};
    if (low_ == high_) {
      segment.push_back(low);
    } else if (low_ < high_) {
      segment.insert(segment.end(), {low, high});
    } else {
      segment.insert(segment.end(), {high, low});
    }
    empty_ = true;
  }

 private:
  bool empty_ = true;
  std::size_t low_ = 0, high_ = 0;
  double low_value_ = 0.0, high_value_ = 0.0;
};

}  // namespace

std::vector<ChartSegment> decimate_line(std::span<const std::optional<double>> values,
                                        std::size_t first, std::size_t last, std::size_t columns) {
  std::vector<ChartSegment> segments;
  last = std::min(last, values.size());
  if (first >= last) return segments;
  const std::size_t count = last - first;
  columns = std::max<std::size_t>(columns, 1);
  // A column yields up to two points, so thinning starts to pay only above that: with 100 columns,
  // 200 games are all kept and 201 are thinned.
  const bool every_value = count <= 2 * columns;

  ChartSegment segment;
  Extremes extremes;
  std::size_t column = 0;
  const auto end_segment = [&] {
    // The pending extremes belong to the segment being closed, so they go in first. Several
    // missing values in a row add no empty segments.
    extremes.flush(segment);
    if (!segment.empty()) segments.push_back(std::move(segment));
    // A moved-from vector has an unspecified content, so it is emptied before the next segment
    // uses it.
    segment.clear();
  };
  for (std::size_t i = first; i < last; ++i) {
    const std::optional<double>& value = values[i];
    if (!value || !std::isfinite(*value)) {
      end_segment();
      continue;
    }
    if (every_value) {
      segment.push_back({game_x(i), *value});
      continue;
    }
    const std::size_t at = column_of(i, first, count, columns);
    if (at != column) {
      // The old column is flushed before the new value is taken, or the value would merge into the
      // wrong column's extremes.
      extremes.flush(segment);
      column = at;
    }
    extremes.take(i, *value);
  }
  // The last run has no later column or gap to close it.
  end_segment();
  return segments;
}

std::vector<ChartPoint> decimate_points(std::span<const int> values, std::size_t first,
                                        std::size_t last, std::size_t columns) {
  std::vector<ChartPoint> points;
  last = std::min(last, values.size());
  if (first >= last) return points;
  const std::size_t count = last - first;
  columns = std::max<std::size_t>(columns, 1);
  std::vector<int> seen;  // the values met in the current column
  std::size_t column = 0;
  for (std::size_t i = first; i < last; ++i) {
    const std::size_t at = column_of(i, first, count, columns);
    if (at != column) {
      seen.clear();
      column = at;
    }
    // With no more games than columns, every game has a column of its own and the search is
    // skipped.
    if (count > columns && std::find(seen.begin(), seen.end(), values[i]) != seen.end()) continue;
    seen.push_back(values[i]);
    points.push_back({game_x(i), static_cast<double>(values[i])});
  }
  return points;
}

}  // namespace history
