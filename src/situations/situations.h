// The situations report (局面分析): where placements are won and lost. Every round of the
// player's games replayed as the play analysis replays it, and from it the last round and the
// position the player entered it in, the rounds facing another player's riichi, the placements
// by seat, hour and weekday, and the dealer rounds.
#pragma once

#include <cstdint>

#include "replay/aggregation.h"
#include "report/model.h"
#include "situations/counters.h"
#include "situations/game.h"

namespace situations {

// The aggregation that the walk feeds (replay/aggregation.h).
using Aggregation = replay::ReplayAggregation<GameResult, analyse_game>;

// The report: its tables and its figures one by one.
report::Report build_report(const Counters& counters);

}  // namespace situations
