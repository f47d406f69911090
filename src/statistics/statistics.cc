#include "statistics/statistics.h"

#include <exception>
#include <utility>

#include "analysis/analysis.h"
#include "hands/hands.h"
#include "hands/report_tables.h"
#include "overall/overall.h"
#include "overall/report_tables.h"

namespace statistics {
namespace {

// Walks the request's folder into `aggregation`; a completed walk gets the
// report that `build_report` makes of it.
template <typename Aggregation, typename BuildReport>
RunOutcome walk_and_report(const RunRequest& request, const gamelog::RunContext& context,
                           gamelog::ErrorGroup group, Aggregation& aggregation,
                           const BuildReport& build_report) {
  gamelog::WalkSummary walk = gamelog::walk(request.folder, request.filters, group,
                                            context.error_log, aggregation, context.walk);
  RunOutcome outcome{walk.status,
                     std::nullopt,
                     std::move(walk.problem),
                     {walk.files_listed, aggregation.game_count(), walk.files_passed_over}};
  if (outcome.status == RunStatus::completed) outcome.report = build_report(aggregation);
  return outcome;
}

RunOutcome run_method(const RunRequest& request, const gamelog::RunContext& context) {
  switch (request.method) {
    case Method::hands: {
      hands::Aggregation aggregation;
      return walk_and_report(
          request, context, gamelog::ErrorGroup::hands, aggregation,
          [](const hands::Aggregation& done) { return hands::build_report(done.counters()); });
    }
    case Method::analysis: {
      analysis::Aggregation aggregation(request.filters.players);
      return walk_and_report(request, context, gamelog::ErrorGroup::overall, aggregation,
                             [](const analysis::Aggregation& done) {
                               return analysis::build_report(done.counters());
                             });
    }
    case Method::overall:
      break;
  }
  const std::int64_t players = request.filters.players;
  overall::Aggregation aggregation(players);
  return walk_and_report(request, context, gamelog::ErrorGroup::overall, aggregation,
                         [players](const overall::Aggregation& done) {
                           return overall::build_report(done.counters(), players);
                         });
}

}  // namespace

RunOutcome run(const RunRequest& request, const gamelog::RunContext& context) {
  try {
    return run_method(request, context);
  } catch (...) {
    // The walk throws nothing; what is left is building the report.
    RunOutcome failed;
    failed.status = RunStatus::failed;
    failed.problem = gamelog::failure_text(std::current_exception());
    return failed;
  }
}

}  // namespace statistics
