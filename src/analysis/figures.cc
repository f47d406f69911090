/*
 * Turns the tallies into labelled counts, shares and means, each filed under its table's name, and
 * separately into the unformatted means for the by-turn chart. Both functions only read the
 * counters, and the sums are divided only here. The sequence of calls on the list fixes the order
 * of the figures.
 */
#include "analysis/figures.h"

#include "report/figure_list.h"
#include "report/format.h"

namespace analysis {
namespace {

// Converting before dividing keeps the fraction: 7 over 2 gives 3.5, not 3. The caller must rule
// out a zero divisor.
double ratio(std::int64_t part, std::int64_t of) {
  return static_cast<double>(part) / static_cast<double>(of);
}

std::string numbered(int number, std::string_view unit) {
  return report::integer_text(number) + std::string(unit);
}

}  // namespace

std::vector<Figure> figures(const Counters& c) {
  report::FigureList list;
  for (int shanten = 0; shanten <= MAX_STARTING_SHANTEN; ++shanten) {
    list.share(STARTING_HAND_TABLE, numbered(shanten, "向聴"), c.starting_shanten[shanten],
               c.rounds);
  }
  list.mean(STARTING_HAND_TABLE, "平均配牌向聴数", c.starting_shanten_sum, c.rounds);

  list.share(TENPAI_TABLE, "聴牌率", c.tenpai_rounds, c.rounds);
  // Divided by the tenpai rounds alone: a turn sum of 24 over 4 such rounds gives 6, however many
  // rounds were played.
  list.mean(TENPAI_TABLE, "平均聴牌巡目", c.first_tenpai_turn_sum, c.tenpai_rounds);

  // Not tallied separately, so it relies on good shapes being counted among the riichi: 10 riichi
  // with 6 good leave 4.
  const std::int64_t bad_shape_riichi = c.riichi - c.good_shape_riichi;
  list.count(RIICHI_TABLE, "立直数", c.riichi);
  list.share(RIICHI_TABLE, "先制率", c.first_riichi, c.riichi);
  list.share(RIICHI_TABLE, "追っかけ率", c.chasing_riichi, c.riichi);
  list.share(RIICHI_TABLE, "良形率", c.good_shape_riichi, c.riichi);
  list.share(RIICHI_TABLE, "愚形率", bad_shape_riichi, c.riichi);
  list.mean(RIICHI_TABLE, "平均待ち枚数", c.wait_tiles_sum, c.riichi);
  // Each win rate is taken within its own group: 3 wins from 6 good-shape riichi are a half, even
  // among 10 riichi.
  list.share(RIICHI_TABLE, "良形和了率", c.good_shape_wins, c.good_shape_riichi);
  list.share(RIICHI_TABLE, "愚形和了率", c.bad_shape_wins, bad_shape_riichi);
  list.share(RIICHI_TABLE, "先制和了率", c.first_riichi_wins, c.first_riichi);
  list.share(RIICHI_TABLE, "追っかけ和了率", c.chasing_riichi_wins, c.chasing_riichi);
  list.mean(RIICHI_TABLE, "平均立直巡目", c.riichi_turn_sum, c.riichi);

  list.count(DEAL_IN_TABLE, "放銃数", c.deal_ins);
  list.share(DEAL_IN_TABLE, "聴牌放銃率", c.tenpai_deal_ins, c.deal_ins);
  list.share(DEAL_IN_TABLE, "放銃先 立直", c.deal_ins_to_riichi, c.deal_ins);
  list.share(DEAL_IN_TABLE, "放銃先 副露", c.deal_ins_to_called, c.deal_ins);
  list.share(DEAL_IN_TABLE, "放銃先 ダマ", c.deal_ins_to_dama, c.deal_ins);
  list.share(DEAL_IN_TABLE, "宣言牌放銃率", c.declaration_deal_ins, c.deal_ins);
  list.mean(DEAL_IN_TABLE, "平均放銃巡目", c.deal_in_turn_sum, c.deal_ins);

  list.count(CALLS_TABLE, "副露数", c.calls);
  // A call that no discard followed has no hand to measure, so it stays out of the divisor.
  list.mean(CALLS_TABLE, "副露時向聴数", c.call_shanten_sum, c.calls_with_discard);
  list.count(CALLS_TABLE, "副露局数", c.call_rounds);
  list.share(CALLS_TABLE, "副露後聴牌率", c.tenpai_after_call_rounds, c.call_rounds);

  for (int turn = 0; turn <= LAST_CHART_TURN; ++turn) {
    list.mean(BY_TURN_TABLE, numbered(turn, "巡目"), c.turn_shanten_sum[turn], c.turn_hands[turn]);
  }
  return list.take();
}

std::array<std::optional<double>, LAST_CHART_TURN + 1> mean_shanten_by_turn(const Counters& c) {
  std::array<std::optional<double>, LAST_CHART_TURN + 1> means;
  for (int turn = 0; turn <= LAST_CHART_TURN; ++turn) {
    // A turn without hands keeps its empty optional, which also keeps 0/0 away from the division.
    if (c.turn_hands[turn] != 0) means[turn] = ratio(c.turn_shanten_sum[turn], c.turn_hands[turn]);
  }
  return means;
}

}  // namespace analysis
