/*
 * Looks up each chart number in the report's figures by table and label, building the labels from
 * the same functions and name arrays that produce them. A figure that is not found leaves its
 * entry without numbers and the rest goes on.
 */
#include "situations/charts.h"

#include <string_view>

#include "estimates/intervals.h"

namespace situations {
namespace {

// The first match wins. The pointer leads into the report's own list, so it must not outlive the
// report.
const report::Figure* find(const report::Report& report, std::string_view table,
                           std::string_view label) {
  for (const report::Figure& figure : report.figures) {
    if (figure.table == table && figure.label == label) return &figure;
  }
  return nullptr;
}

ChartShare share(const report::Report& report, std::string_view label) {
  ChartShare share;
  share.label = label;
  const report::Figure* figure = find(report, FACING_RIICHI_TABLE, label);
  if (figure == nullptr) return share;
  share.text = figure->value;
  share.count = figure->count;
  share.of = figure->of;
  // value, low and high are set together or not at all, so a drawn share has both interval ends.
  if (const std::optional<estimates::Interval> ends =
          estimates::wilson_interval(share.count, share.of)) {
    share.value = static_cast<double>(share.count) / static_cast<double>(share.of);
    share.low = ends->low;
    share.high = ends->high;
  }
  return share;
}

template <std::size_t N>
std::array<ChartMean, N> means(const report::Report& report, std::string_view table,
                               const std::array<std::string_view, N>& names) {
  std::array<ChartMean, N> means;
  for (std::size_t i = 0; i < N; ++i) {
    ChartMean& mean = means[i];
    mean.label = names[i];
    const report::Figure* figure = find(report, table, joined_label(names[i], "平均着順"));
    if (figure == nullptr) continue;
    mean.text = figure->value;
    mean.games = figure->of;
    // Guards the division: a sum of 25 over 10 games gives 2.5, and no games leave the mean unset.
    if (figure->of > 0) {
      mean.mean = static_cast<double>(figure->sum) / static_cast<double>(figure->of);
    }
  }
  return means;
}

}  // namespace

Charts chart_data(const report::Report& report) {
  Charts charts;
  for (int k = 0; k < MAX_SEATS; ++k) {
    for (int place = 0; place < MAX_SEATS; ++place) {
      // Indices count from 0 and labels from 1: k = 1, place = 0 asks for "2位入り→1着".
      const report::Figure* figure = find(report, LAST_ROUND_TABLE, final_label(k + 1, place + 1));
      if (figure != nullptr) charts.final_by_entering[k][place] = figure->count;
    }
  }
  for (int g = 0; g < FACING_GROUPS; ++g) {
    charts.safe_choice[g] = share(report, joined_label("現物選択率", FACING_GROUP_NAMES[g]));
    charts.deal_in[g] = share(report, joined_label("被立直放銃率", FACING_GROUP_NAMES[g]));
  }
  charts.by_hour_band = means(report, BY_HOUR_TABLE, HOUR_BAND_NAMES);
  charts.by_weekday = means(report, BY_WEEKDAY_TABLE, WEEKDAY_NAMES);
  return charts;
}

}  // namespace situations
