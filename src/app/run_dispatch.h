// The hand-over of a run from the start button to one of the aggregations.
#pragma once

#include <cstdint>
#include <string>

#include "gamelog/walk.h"
#include "report/model.h"

namespace app {

// The aggregation method (集計方法) that runs the winning-hand statistics;
// every other value runs the overall statistics.
inline constexpr std::int64_t METHOD_HANDS = 1;

struct RunRequest {
  std::int64_t method = 0;
  std::string folder;  // exactly as typed
  gamelog::Filters filters;
};

// `main2` for METHOD_HANDS, `main` otherwise, with the request's five inputs.
report::Report run_aggregation(const RunRequest& request, const gamelog::RunContext& context);

}  // namespace app
