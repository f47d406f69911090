// The run of one of the statistics, chosen by its method, as the main
// window's start button and haineria-cli ask for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "gamelog/walk.h"
#include "history/aggregation.h"
#include "report/model.h"

namespace statistics {

enum class Method {
  overall,   // 通常集計: placements, stable rank, rates per round
  hands,     // 和了役集計: yaku, yakuman and dora of the player's wins
  analysis,  // 詳細分析: every round replayed, for starting hands, tenpai, riichi and deal-ins
  history,   // 成績推移: the games in order, for trends, intervals and comparisons
  situations,  // 局面分析: the last round, facing riichi, seat and time, dealer rounds
};

struct RunRequest {
  Method method = Method::overall;
  std::string folder;  // exactly as typed
  gamelog::Filters filters;
};

// How a run ended: with its report or games (completed), stopped on request before its
// last file, or failed, without a report.
using RunStatus = gamelog::WalkStatus;

// What a run saw, for the window's status line; also for a stopped or failed run.
struct RunCounts {
  std::size_t files_listed = 0;
  std::int64_t games_counted = 0;
  // Files passed over with an error line about the whole file or its game
  // (E1 and E3); a file with only lines about single tags (E2, E4) is not.
  std::size_t files_with_error_line = 0;
};

struct RunOutcome {
  RunStatus status = RunStatus::completed;
  // For a completed run of the overall, winning-hand, play analysis or situations statistics.
  std::optional<report::Report> report;
  std::string problem;  // what failed, for a failed run
  RunCounts counts;
  // For a completed run of the history: its games, whose figures depend on a
  // window that the reader chooses afterwards.
  std::optional<history::GameList> games{};
};

// Runs the request's statistics over its folder. Nothing is thrown: a
// failure anywhere in the run comes back as a failed outcome.
[[nodiscard]] RunOutcome run(const RunRequest& request, const gamelog::RunContext& context);

}  // namespace statistics
