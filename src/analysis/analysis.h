// The play analysis (詳細分析): every round of the player's games replayed tile by tile, and
// from it the starting hands, tenpai, riichi waits, deal-ins and calls.
#pragma once

#include <cstdint>

#include "analysis/counters.h"
#include "analysis/game.h"
#include "replay/aggregation.h"
#include "report/model.h"

namespace analysis {

// The aggregation that the walk feeds (replay/aggregation.h).
using Aggregation = replay::ReplayAggregation<GameResult, analyse_game>;

// The report: its tables and its figures one by one.
report::Report build_report(const Counters& counters);

}  // namespace analysis
