// The run of one of the two statistics, chosen by its method, as the main
// window's start button and haineria-cli ask for it.
#pragma once

#include <string>

#include "gamelog/walk.h"
#include "report/model.h"

namespace statistics {

enum class Method {
  overall,  // 通常集計: placements, stable rank, rates per round
  hands,    // 和了役集計: yaku, yakuman and dora of the player's wins
};

struct RunRequest {
  Method method = Method::overall;
  std::string folder;  // exactly as typed
  gamelog::Filters filters;
};

// Runs the request's statistics over its folder and returns the report.
report::Report run(const RunRequest& request, const gamelog::RunContext& context);

}  // namespace statistics
