/*
 * Turns integer counts and sums into figures that carry both those integers and their rounded
 * texts, appended in call order until take() moves the list out.
 */
#include "report/figure_list.h"

#include <optional>

#include "estimates/intervals.h"
#include "report/format.h"

namespace report {
namespace {

constexpr std::string_view NO_VALUE = "---";
constexpr int SHARE_DECIMALS = 3;
constexpr int MEAN_DECIMALS = 2;

// Both sides are converted before dividing, since integer division would turn 1 of 3 into 0;
// callers rule out a zero `of` first.
double ratio(std::int64_t part, std::int64_t of) {
  return static_cast<double>(part) / static_cast<double>(of);
}

Figure named(FigureKind kind, std::string_view table, std::string label) {
  Figure figure;
  figure.kind = kind;
  figure.table = table;
  figure.label = std::move(label);
  return figure;
}

}  // namespace

void FigureList::share(std::string_view table, std::string label, std::int64_t count,
                       std::int64_t of) {
  Figure figure = named(FigureKind::share, table, std::move(label));
  figure.count = count;
  figure.of = of;
  // 1 of 3 gives "0.333"; testing `of` first keeps an infinity or NaN out of the text.
  figure.value = of != 0 ? fixed_text(ratio(count, of), SHARE_DECIMALS) : std::string(NO_VALUE);
  // When no interval comes back, low and high stay as named() left them.
  if (const std::optional<estimates::Interval> ends = estimates::wilson_interval(count, of)) {
    figure.low = fixed_text(ends->low, SHARE_DECIMALS);
    figure.high = fixed_text(ends->high, SHARE_DECIMALS);
  }
  list_.push_back(std::move(figure));
}

void FigureList::mean(std::string_view table, std::string label, std::int64_t sum,
                      std::int64_t of) {
  Figure figure = named(FigureKind::mean, table, std::move(label));
  figure.sum = sum;
  figure.of = of;
  // A sum of 7 over 2 gives "3.50".
  figure.value = of != 0 ? fixed_text(ratio(sum, of), MEAN_DECIMALS) : std::string(NO_VALUE);
  list_.push_back(std::move(figure));
}

void FigureList::count(std::string_view table, std::string label, std::int64_t count) {
  Figure figure = named(FigureKind::count, table, std::move(label));
  figure.count = count;
  figure.value = integer_text(count);
  list_.push_back(std::move(figure));
}

}  // namespace report
