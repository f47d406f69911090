/*
 * Hands the request's folder and filter values to the hands statistics for METHOD_HANDS and to the
 * overall statistics for any other method number.
 */
#include "app/run_dispatch.h"

#include "hands/hands.h"
#include "overall/overall.h"

namespace app {

report::Report run_aggregation(const RunRequest& request, const gamelog::RunContext& context) {
  const gamelog::Filters& f = request.filters;
  if (request.method == METHOD_HANDS) {
    return hands::main2(request.folder, f.room, f.length, f.players, f.recent, context);
  }
  return overall::main(request.folder, f.room, f.length, f.players, f.recent, context);
}

}  // namespace app
