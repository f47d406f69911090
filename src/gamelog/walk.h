// The walk over a player's game-log files that every aggregation shares.
//
// The walk lists the files, puts them in order, reads each one, drops the
// games that the filters exclude, and hands every remaining game to the
// aggregation (see aggregation.h for what it must offer).
//
// Files are read and scanned ahead on worker threads, but results are added
// strictly in walk order on the calling thread, together with the error-log
// lines, so a run gives the same figures, limit and log with any number of
// threads. When the system cannot start as many threads as asked, the walk
// goes on with those that did start, or on the calling thread alone.
//
// Nothing is thrown out of the walk: a failure on any of its threads (memory
// that cannot be had, a fault of the aggregation) ends it with a summary that
// says so, and a walk asked to stop ends before its next file.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "gamelog/aggregation.h"
#include "gamelog/error_log.h"
#include "gamelog/failure.h"
#include "gamelog/filters.h"
#include "gamelog/log_text.h"
#include "gamelog/read_ahead.h"

namespace gamelog {

// The family of codes under which a walk logs a file it cannot read or take: E1 for the
// statistics that read the games' results (overall, history, analysis, situations), E3 for the
// hand statistics.
enum class FileErrorFamily { e1, e3 };

struct WalkOptions {
  unsigned threads = 0;  // 0: one per processor
  // Called on the walking thread after each file with (files done, files in all).
  std::function<void(std::size_t, std::size_t)> progress{};
  // Looked at before each file: once a stop is requested, the walk ends there.
  std::stop_token stop{};
};

enum class WalkStatus {
  completed,  // every file was walked, or the recent-games limit was reached
  stopped,    // a stop was requested before the last file
  failed,     // something went wrong that no file explains; see the problem
};

// How a walk ended, and what it saw on the way.
struct WalkSummary {
  WalkStatus status = WalkStatus::completed;
  std::size_t files_listed = 0;
  // Files left out with an error line about the whole file or its game (E1, E3).
  std::size_t files_passed_over = 0;
  std::string problem;  // what failed, for a failed walk
};

// What a run needs besides its folder and filters: the process's error log and how to walk.
struct RunContext {
  ErrorLog& error_log;
  WalkOptions walk;
};

namespace detail {

// How one file ended before the aggregation's own step.
enum class FileFate { empty, no_seat, unreadable, no_type, filtered, no_lobby, game };

struct Prelude {
  FileFate fate = FileFate::empty;
  GameInput game;
};

// Everything that decides about one file on its own: whether it is empty,
// its seat, its text, its type and lobby and the filters. Only the
// recent-games limit is left, which depends on the files before it.
Prelude read_and_filter(const std::string& path_text, const Filters& filters, LogReader& reader);

std::vector<std::string> ordered_files(std::string_view folder_text, const Filters& filters);
unsigned thread_count(const WalkOptions& options, std::size_t file_count);
void write_file_error(FileFate fate, FileErrorFamily family, const FileContext& context);

template <typename Result>
struct Outcome {
  FileFate fate = FileFate::empty;
  std::optional<Result> result;
  std::exception_ptr failure;  // what reading or scanning the file threw
};

// Reads and scans one file. A failure is kept in the outcome, so that it
// reaches the walking thread, in walk order, from any thread.
template <Aggregation Aggregator>
Outcome<ScanResult<Aggregator>> process_file(const std::string& path_text, const Filters& filters,
                                             LogReader& reader, const Aggregator& aggregation) {
  Outcome<ScanResult<Aggregator>> outcome;
  try {
    const Prelude prelude = read_and_filter(path_text, filters, reader);
    outcome.fate = prelude.fate;
    if (prelude.fate == FileFate::game) outcome.result.emplace(aggregation.scan(prelude.game));
  } catch (...) {
    outcome.result.reset();
    outcome.failure = std::current_exception();
  }
  return outcome;
}

// Adds the files' outcomes in walk order, with their error lines, and keeps
// the summary.
template <Aggregation Aggregator>
class InWalkOrder {
 public:
  InWalkOrder(const std::vector<std::string>& files, const Filters& filters, FileErrorFamily family,
              ErrorLog& error_log, Aggregator& aggregation, const WalkOptions& options,
              WalkSummary& summary)
      : files_(files),
        filters_(filters),
        family_(family),
        error_log_(error_log),
        aggregation_(aggregation),
        options_(options),
        summary_(summary) {}

  const std::vector<std::string>& files() const { return files_; }

  // Reads and scans file `index`, on any thread.
  Outcome<ScanResult<Aggregator>> process(std::size_t index, LogReader& reader) const {
    return process_file(files_[index], filters_, reader, aggregation_);
  }

  // Before each file: false once a stop was requested.
  bool may_go_on() {
    if (!options_.stop.stop_requested()) return true;
    summary_.status = WalkStatus::stopped;
    return false;
  }

  // Adds file `index`. False once the walk ends there: the limit is reached
  // (a file that failed would not have been used either) or reading the
  // file failed.
  bool take(std::size_t index, Outcome<ScanResult<Aggregator>>& outcome) {
    const std::string& path_text = files_[index];
    const bool empty = outcome.fate == FileFate::empty && !outcome.failure;
    if (!empty && filters_.recent > 0 && aggregation_.game_count() >= filters_.recent) {
      return false;
    }
    if (outcome.failure) {
      summary_.status = WalkStatus::failed;
      summary_.problem = failure_text(outcome.failure) + " while reading " + path_text;
      return false;
    }
    if (!empty) {
      bool passed_over = false;
      const FileContext context{path_text, error_log_, passed_over};
      if (outcome.fate == FileFate::game) {
        aggregation_.add(std::move(*outcome.result), context);
      } else {
        write_file_error(outcome.fate, family_, context);
      }
      if (passed_over) ++summary_.files_passed_over;
    }
    if (options_.progress) options_.progress(index + 1, files_.size());
    return true;
  }

 private:
  const std::vector<std::string>& files_;
  const Filters& filters_;
  const FileErrorFamily family_;
  ErrorLog& error_log_;
  Aggregator& aggregation_;
  const WalkOptions& options_;
  WalkSummary& summary_;
};

// The walk on the calling thread alone.
template <Aggregation Aggregator>
void walk_in_turn(InWalkOrder<Aggregator>& order) {
  LogReader reader;
  for (std::size_t i = 0; i < order.files().size() && order.may_go_on(); ++i) {
    auto outcome = order.process(i, reader);
    if (!order.take(i, outcome)) return;
  }
}

// The walk with up to `threads` workers reading ahead, each with its own
// reader. False, having walked nothing, when not one of them could be started.
template <Aggregation Aggregator>
bool walk_ahead(InWalkOrder<Aggregator>& order, unsigned threads,
                const ThreadStarter& start_worker) {
  const auto make_reader = [&order] {
    return [&order, reader = LogReader()](std::size_t index) mutable {
      return order.process(index, reader);
    };
  };
  return consume_read_ahead(order.files().size(), threads, start_worker, make_reader,
                            [&order](std::size_t index, auto&& outcome) {
                              return order.may_go_on() && order.take(index, outcome);
                            });
}

template <Aggregation Aggregator>
[[nodiscard]] WalkSummary walk_with(std::string_view folder_text, const Filters& filters,
                                    FileErrorFamily family, ErrorLog& error_log,
                                    Aggregator& aggregation, const WalkOptions& options,
                                    const ThreadStarter& start_worker) {
  WalkSummary summary;
  // The walk's lines are in the log when it returns, however it ends.
  const HeldLines held(error_log);
  try {
    const std::vector<std::string> files = ordered_files(folder_text, filters);
    summary.files_listed = files.size();
    InWalkOrder<Aggregator> order(files, filters, family, error_log, aggregation, options, summary);
    const unsigned threads = thread_count(options, files.size());
    if (threads <= 1 || !walk_ahead(order, threads, start_worker)) walk_in_turn(order);
  } catch (...) {
    summary.status = WalkStatus::failed;
    summary.problem = failure_text(std::current_exception());
  }
  return summary;
}

}  // namespace detail

// Walks `folder_text` with `filters` and feeds `aggregation`.
template <Aggregation Aggregator>
[[nodiscard]] WalkSummary walk(std::string_view folder_text, const Filters& filters,
                               FileErrorFamily family, ErrorLog& error_log, Aggregator& aggregation,
                               const WalkOptions& options = {}) {
  return detail::walk_with(folder_text, filters, family, error_log, aggregation, options,
                           start_thread);
}

}  // namespace gamelog
