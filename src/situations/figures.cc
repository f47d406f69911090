/*
 * Turns the counters into labelled figures, appended to one list whose order is the order of the
 * calls here. Rates and means are handed over as a numerator or sum with its denominator. The
 * labels are also the keys by which the chart data finds its figures, so both must build them
 * alike.
 */
#include "situations/figures.h"

#include <string>

#include "report/figure_list.h"
#include "report/format.h"

namespace situations {
namespace {

// Most figures come from the entering-by-final table. The rates about last place use counters of
// their own, because that place is 3rd or 4th depending on the number of players, which the table
// does not tell.
void last_round_figures(report::FigureList& list, const Counters& c) {
  std::int64_t last_round_games = 0;
  std::int64_t entered_below_first = 0;
  std::int64_t rose = 0;
  for (int k = 0; k < MAX_SEATS; ++k) {
    for (int place = 0; place < MAX_SEATS; ++place) {
      const std::int64_t games = c.final_by_entering[k][place];
      last_round_games += games;
      if (k > 0) entered_below_first += games;
      // Both indices count from 0, best first: entering 3rd (k = 2) and finishing 1st (place = 0)
      // is a rise, finishing 3rd again is not.
      if (place < k) rose += games;
    }
  }
  list.count(LAST_ROUND_TABLE, "オーラス試合数", last_round_games);
  for (int k = 0; k < MAX_SEATS; ++k) {
    const std::string entered = entering_label(k + 1);
    std::int64_t games = 0;
    std::int64_t placement_sum = 0;
    for (int place = 0; place < MAX_SEATS; ++place) {
      games += c.final_by_entering[k][place];
      // A row of 2, 1, 0, 1 games sums to 2 + 2 + 0 + 4 = 8 over 4 games, a mean placement of 2.
      placement_sum += (place + 1) * c.final_by_entering[k][place];
    }
    list.count(LAST_ROUND_TABLE, entered, games);
    // A second pass over the row, since each share needs the row's finished total as its
    // denominator.
    for (int place = 0; place < MAX_SEATS; ++place) {
      list.share(LAST_ROUND_TABLE, final_label(k + 1, place + 1), c.final_by_entering[k][place],
                 games);
    }
    list.mean(LAST_ROUND_TABLE, joined_label(entered, "平均着順"), placement_sum, games);
  }
  std::int64_t entered_first = 0;
  for (const std::int64_t games : c.final_by_entering[0]) entered_first += games;
  list.share(LAST_ROUND_TABLE, "トップ維持率", c.final_by_entering[0][0], entered_first);
  list.share(LAST_ROUND_TABLE, "ラス回避率", c.avoided_last, c.entered_last);
  list.share(LAST_ROUND_TABLE, "逆転率", rose, entered_below_first);
  list.share(LAST_ROUND_TABLE, "転落率", c.fell, c.entered_above_last);
}

void facing_riichi_figures(report::FigureList& list, const Counters& c) {
  FacingRounds all_rounds;
  FacingDiscards all_discards;
  for (int g = 0; g < SHANTEN_GROUPS; ++g) {
    all_rounds += c.facing[g];
    all_discards += c.facing_discards[g];
  }
  for (std::size_t g = 0; g < FACING_GROUP_NAMES.size(); ++g) {
    // Name 0 stands for all groups together, so the counters of group g sit at g - 1.
    const FacingRounds& rounds = g == 0 ? all_rounds : c.facing[g - 1];
    const std::string_view group = FACING_GROUP_NAMES[g];
    list.count(FACING_RIICHI_TABLE, joined_label("被立直局数", group), rounds.rounds);
    list.share(FACING_RIICHI_TABLE, joined_label("被立直和了率", group), rounds.wins,
               rounds.rounds);
    list.share(FACING_RIICHI_TABLE, joined_label("被立直放銃率", group), rounds.deal_ins,
               rounds.rounds);
  }
  // A loop of its own keeps the discard figures of all groups after the round figures.
  for (std::size_t g = 0; g < FACING_GROUP_NAMES.size(); ++g) {
    const FacingDiscards& discards = g == 0 ? all_discards : c.facing_discards[g - 1];
    const std::string_view group = FACING_GROUP_NAMES[g];
    list.count(FACING_RIICHI_TABLE, joined_label("被立直打牌数", group), discards.discards);
    // Measured against the discards that had a safe tile to choose: with 100 discards, 40 of them
    // holding one and 30 choosing it, the share is 30 of 40.
    list.share(FACING_RIICHI_TABLE, joined_label("現物選択率", group), discards.safe_chosen,
               discards.safe_held);
  }
}

// The shared N makes names and tallies of different lengths a compile error.
template <std::size_t N>
void placement_figures(report::FigureList& list, std::string_view table,
                       const std::array<std::string_view, N>& names,
                       const std::array<PlacementTally, N>& tallies) {
  for (std::size_t i = 0; i < N; ++i) {
    list.count(table, joined_label(names[i], "試合数"), tallies[i].games);
    list.mean(table, joined_label(names[i], "平均着順"), tallies[i].placement_sum,
              tallies[i].games);
  }
}

}  // namespace

std::string joined_label(std::string_view first, std::string_view second) {
  return std::string(first) + " " + std::string(second);
}

std::string entering_label(int position) {
  return report::integer_text(position) + "位入り";
}

std::string final_label(int position, int placement) {
  return entering_label(position) + "→" + report::integer_text(placement) + "着";
}

std::vector<report::Figure> figures(const Counters& c) {
  report::FigureList list;
  list.count(TOTALS_TABLE, "試合数", c.games);
  list.count(TOTALS_TABLE, "局数", c.rounds);
  last_round_figures(list, c);
  facing_riichi_figures(list, c);
  placement_figures(list, BY_SEAT_TABLE, SEAT_NAMES, c.by_seat);
  placement_figures(list, BY_HOUR_TABLE, HOUR_BAND_NAMES, c.by_hour_band);
  placement_figures(list, BY_WEEKDAY_TABLE, WEEKDAY_NAMES, c.by_weekday);
  list.count(DEALER_TABLE, "親番数", c.dealer_rounds);
  // A game's final round has no next round to deal again, so the denominator is the followed
  // rounds, not dealer_rounds.
  list.share(DEALER_TABLE, "連荘率", c.dealer_repeats, c.dealer_rounds_followed);
  return list.take();
}

}  // namespace situations
