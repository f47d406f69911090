/*
 * Runs the statistics that a request names and gives back a RunOutcome even when an exception is
 * thrown. The method picks an aggregation, an error family and a finishing lambda; the shared walk
 * fills the aggregation, and the lambda then turns it into a report or a game list. Each run has
 * its own aggregation, a local that is gone once the outcome is returned.
 */
#include "statistics/statistics.h"

#include <exception>
#include <utility>

#include "analysis/analysis.h"
#include "gamelog/failure.h"
#include "hands/hands.h"
#include "hands/report_tables.h"
#include "overall/overall.h"
#include "overall/report_tables.h"
#include "situations/situations.h"

namespace statistics {
namespace {

// Walks the request's folder into `aggregation`; a completed walk is handed
// to `finish`, which puts what it makes of the aggregation into the outcome.
template <typename Aggregation, typename Finish>
RunOutcome walk_and_finish(const RunRequest& request, const gamelog::RunContext& context,
                           gamelog::FileErrorFamily family, Aggregation& aggregation,
                           const Finish& finish) {
  gamelog::WalkSummary walk = gamelog::walk(request.folder, request.filters, family,
                                            context.error_log, aggregation, context.walk);
  RunOutcome outcome;
  outcome.status = walk.status;
  outcome.problem = std::move(walk.problem);
  // Filled in whatever the status, and before finish runs, because finish may move the contents
  // out of the aggregation.
  outcome.counts = {walk.files_listed, aggregation.game_count(), walk.files_passed_over};
  // After a stopped or failed walk, report and games both stay empty.
  if (outcome.status == RunStatus::completed) finish(aggregation, outcome);
  return outcome;
}

RunOutcome run_method(const RunRequest& request, const gamelog::RunContext& context) {
  const gamelog::PlayerFilter players = request.filters.players;
  switch (request.method) {
    case Method::hands: {
      // Unlike the others, this aggregation takes no player filter; the walk still receives it
      // within request.filters.
      hands::Aggregation aggregation;
      return walk_and_finish(request, context, gamelog::FileErrorFamily::e3, aggregation,
                             [](const hands::Aggregation& done, RunOutcome& outcome) {
                               outcome.report = hands::build_report(done.counters());
                             });
    }
    case Method::history: {
      // The history walks as the overall statistics do, with their error lines.
      history::Aggregation aggregation(players);
      return walk_and_finish(request, context, gamelog::FileErrorFamily::e1, aggregation,
                             [](history::Aggregation& done, RunOutcome& outcome) {
                               // game_list is called on an rvalue, so this lambda takes the
                               // aggregation non-const, and nothing may read the games from it
                               // afterwards.
                               outcome.games = std::move(done).game_list();
                             });
    }
    case Method::analysis: {
      analysis::Aggregation aggregation(players);
      return walk_and_finish(request, context, gamelog::FileErrorFamily::e1, aggregation,
                             [](const analysis::Aggregation& done, RunOutcome& outcome) {
                               outcome.report = analysis::build_report(done.counters());
                             });
    }
    case Method::situations: {
      situations::Aggregation aggregation(players);
      return walk_and_finish(request, context, gamelog::FileErrorFamily::e1, aggregation,
                             [](const situations::Aggregation& done, RunOutcome& outcome) {
                               outcome.report = situations::build_report(done.counters());
                             });
    }
    // Leaves the switch for the code below, so every path returns; a value outside the enum would
    // also run as overall.
    case Method::overall:
      break;
  }
  overall::Aggregation aggregation(players);
  return walk_and_finish(request, context, gamelog::FileErrorFamily::e1, aggregation,
                         [players](const overall::Aggregation& done, RunOutcome& outcome) {
                           // The filter is captured because this report needs it besides the
                           // counters.
                           outcome.report = overall::build_report(done.counters(), players);
                         });
}

}  // namespace

RunOutcome run(const RunRequest& request, const gamelog::RunContext& context) {
  try {
    return run_method(request, context);
  } catch (...) {
    // The walk throws nothing; what is left is building the report.
    RunOutcome failed;
    // A new RunOutcome starts as completed, so the status has to be set. Its counts stay zero:
    // those of the walk were lost when the exception unwound walk_and_finish.
    failed.status = RunStatus::failed;
    failed.problem = gamelog::failure_text(std::current_exception());
    return failed;
  }
}

}  // namespace statistics
