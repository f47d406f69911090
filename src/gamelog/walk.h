// The walk over a player's game-log files that both aggregations share.
//
// The walk lists the files, puts them in order, reads each one, drops the
// games that the filters exclude, and hands every remaining game to the
// aggregation. An aggregation supplies three things:
//
//   Result scan(const GameInput&) const;   // may run on any thread
//   void add(Result&&, const FileContext&); // runs in walk order, one thread
//   std::int64_t game_count() const;        // games counted so far, for the limit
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

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "gamelog/error_log.h"
#include "gamelog/log_text.h"
#include "gamelog/patterns.h"
#include "gamelog/period.h"

namespace gamelog {

// The four filters and the recent-games limit of a run, as the window hands them over.
struct Filters {
  std::int64_t room = 0;     // 0 or less: every room; 1 鳳凰, 2 特上, 3 上級, other: 一般
  std::int64_t length = 0;   // 1 東南 only, 2 東風 only, other: both
  std::int64_t players = 1;  // 1 four-player only, 2 three-player only, other: both
  std::int64_t recent = 0;   // 0: every game; N: the N most recent counted games
  Period period;             // 期間: with an end set, only files dated inside it are read
};

// Which statistics walk: it decides the group of the file-level error codes.
enum class ErrorGroup { overall, hands };

// One game that passed every filter.
struct GameInput {
  std::string_view path_text;
  int player_seat = 0;  // the player's seat, 0 to 3; never 3 in a three-player game
  std::string_view log_text;
  std::int32_t type_bits = 0;  // TYPE_* of patterns.h
  std::int32_t lobby = 0;
  int room_code = 0;  // see records.h
  SeatMarkers markers{};
};

// The game as the walk hands it over: its room and the player's markers
// follow from the seat, type and lobby.
GameInput make_game_input(std::string_view path_text, int player_seat, std::string_view log_text,
                          std::int32_t type_bits, std::int32_t lobby);

// What an aggregation's add step may use besides its result.
struct FileContext {
  std::string_view path_text;
  ErrorLog& error_log;
  bool& passed_over;  // set by an error line that leaves out the whole file or game
  void error(ErrorCode code) const;
};

struct WalkOptions {
  unsigned threads = 0;  // 0: one per processor
  // Called on the walking thread after each file with (files done, files in all).
  std::function<void(std::size_t, std::size_t)> progress;
  // Looked at before each file: once a stop is requested, the walk ends there.
  std::stop_token stop;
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

// What a caught failure says, for a summary: the exception's own text.
std::string failure_text(const std::exception_ptr& failure);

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
void write_file_error(FileFate fate, ErrorGroup group, const FileContext& context);

template <typename Result>
struct Outcome {
  FileFate fate = FileFate::empty;
  std::optional<Result> result;
  std::exception_ptr failure;  // what reading or scanning the file threw
};

template <typename Aggregation>
using ResultOf =
    decltype(std::declval<const Aggregation&>().scan(std::declval<const GameInput&>()));

// Reads and scans one file. A failure is kept in the outcome, so that it
// reaches the walking thread, in walk order, from any thread.
template <typename Aggregation>
Outcome<ResultOf<Aggregation>> process_file(const std::string& path_text, const Filters& filters,
                                            LogReader& reader, const Aggregation& aggregation) {
  Outcome<ResultOf<Aggregation>> outcome;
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
template <typename Aggregation>
class InWalkOrder {
 public:
  InWalkOrder(const std::vector<std::string>& files, const Filters& filters, ErrorGroup group,
              ErrorLog& error_log, Aggregation& aggregation, const WalkOptions& options,
              WalkSummary& summary)
      : files_(files),
        filters_(filters),
        group_(group),
        error_log_(error_log),
        aggregation_(aggregation),
        options_(options),
        summary_(summary) {}

  const std::vector<std::string>& files() const { return files_; }
  const Filters& filters() const { return filters_; }
  const Aggregation& aggregation() const { return aggregation_; }

  // Before each file: false once a stop was requested.
  bool may_go_on() {
    if (!options_.stop.stop_requested()) return true;
    summary_.status = WalkStatus::stopped;
    return false;
  }

  // Adds file `index`. False once the walk ends there: the limit is reached
  // (a file that failed would not have been used either) or reading the
  // file failed.
  bool take(std::size_t index, Outcome<ResultOf<Aggregation>>& outcome) {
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
        write_file_error(outcome.fate, group_, context);
      }
      if (passed_over) ++summary_.files_passed_over;
    }
    if (options_.progress) options_.progress(index + 1, files_.size());
    return true;
  }

 private:
  const std::vector<std::string>& files_;
  const Filters& filters_;
  const ErrorGroup group_;
  ErrorLog& error_log_;
  Aggregation& aggregation_;
  const WalkOptions& options_;
  WalkSummary& summary_;
};

// Results of files read ahead, kept until their turn comes. Threads sleep
// only when they must, and the walking thread, whose own work is small, is
// woken for a batch of results at a time rather than for each file.
template <typename Result>
class ReadAhead {
 public:
  static constexpr std::size_t WINDOW = 128;  // files read ahead at most
  static constexpr std::size_t BATCH = 32;    // results the walking thread waits for at once

  explicit ReadAhead(std::size_t file_count) : file_count_(file_count), slots_(WINDOW) {}

  // Worker side: the next file to read, or nothing when the walk is over.
  std::optional<std::size_t> claim() {
    std::unique_lock lock(mutex_);
    while (!stopped_ && next_ >= taken_ + WINDOW) {
      ++workers_waiting_;
      space_.wait(lock);
      --workers_waiting_;
    }
    if (stopped_ || next_ >= file_count_) return std::nullopt;
    return next_++;
  }
  void deliver(std::size_t index, Outcome<Result>&& outcome) {
    std::unique_lock lock(mutex_);
    slot(index) = std::move(outcome);
    const bool wake = walker_waiting_ && batch_ready();
    lock.unlock();
    if (wake) ready_.notify_one();
  }
  // Worker side: a failure outside any one file, which ends the walk.
  void fail(std::exception_ptr failure) {
    {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::move(failure);
      stopped_ = true;
    }
    space_.notify_all();
    ready_.notify_one();
  }

  // Walking side: the outcome of file `index`, once it is there. Throws the
  // failure of a worker that ended the reading before it.
  Outcome<Result> take(std::size_t index) {
    std::unique_lock lock(mutex_);
    if (!slot(index)) {
      waited_for_ = index;
      batch_end_ = std::min(index + BATCH, file_count_) - 1;
      walker_waiting_ = true;
      ready_.wait(lock, [&] { return batch_ready() || failure_; });
      walker_waiting_ = false;
      if (!slot(index)) std::rethrow_exception(failure_);
    }
    Outcome<Result> outcome = std::move(*slot(index));
    slot(index).reset();
    taken_ = index + 1;
    const bool wake = workers_waiting_ > 0;
    lock.unlock();
    if (wake) space_.notify_all();
    return outcome;
  }
  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    space_.notify_all();
  }

 private:
  std::optional<Outcome<Result>>& slot(std::size_t index) { return slots_[index % WINDOW]; }
  bool batch_ready() { return slot(waited_for_).has_value() && slot(batch_end_).has_value(); }

  const std::size_t file_count_;
  std::mutex mutex_;
  std::condition_variable space_;
  std::condition_variable ready_;
  std::vector<std::optional<Outcome<Result>>> slots_;
  std::size_t next_ = 0;
  std::size_t taken_ = 0;
  std::size_t waited_for_ = 0;
  std::size_t batch_end_ = 0;
  bool walker_waiting_ = false;
  int workers_waiting_ = 0;
  bool stopped_ = false;
  std::exception_ptr failure_;
};

template <typename Result>
struct StopOnExit {
  ReadAhead<Result>& ahead;
  ~StopOnExit() { ahead.stop(); }
};

// Starts a thread that runs `work`, or throws std::system_error when the
// system cannot start one, as std::jthread does. A seam: tests put in a
// starter that fails as a system out of threads or memory does.
using ThreadStarter = std::function<std::jthread(std::function<void()>)>;
inline std::jthread start_thread(std::function<void()> work) {
  return std::jthread(std::move(work));
}

// One worker: reads the files it claims until the walk is over. Nothing
// escapes it; a failure outside any one file ends the walk.
template <typename Aggregation>
void read_ahead(ReadAhead<ResultOf<Aggregation>>& ahead, const InWalkOrder<Aggregation>& order) {
  try {
    LogReader reader;
    while (const std::optional<std::size_t> index = ahead.claim()) {
      ahead.deliver(*index, process_file(order.files()[*index], order.filters(), reader,
                                         order.aggregation()));
    }
  } catch (...) {
    ahead.fail(std::current_exception());
  }
}

// The walk on the calling thread alone.
template <typename Aggregation>
void walk_in_turn(InWalkOrder<Aggregation>& order) {
  LogReader reader;
  for (std::size_t i = 0; i < order.files().size() && order.may_go_on(); ++i) {
    auto outcome = process_file(order.files()[i], order.filters(), reader, order.aggregation());
    if (!order.take(i, outcome)) return;
  }
}

// The walk with up to `threads` workers reading ahead. False, having walked
// nothing, when not one of them could be started.
template <typename Aggregation>
bool walk_ahead(InWalkOrder<Aggregation>& order, unsigned threads,
                const ThreadStarter& start_worker) {
  ReadAhead<ResultOf<Aggregation>> ahead(order.files().size());
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  // Declared after the workers and before the first is started, so that it
  // releases them before they are joined however the walk ends, also when
  // starting a later worker fails.
  const StopOnExit<ResultOf<Aggregation>> release_workers{ahead};
  for (unsigned t = 0; t < threads; ++t) {
    try {
      workers.push_back(start_worker([&ahead, &order] { read_ahead(ahead, order); }));
    } catch (const std::system_error&) {
      break;  // the workers that did start read all the files
    }
  }
  if (workers.empty()) return false;
  for (std::size_t i = 0; i < order.files().size() && order.may_go_on(); ++i) {
    auto outcome = ahead.take(i);
    if (!order.take(i, outcome)) break;
  }
  return true;
}

template <typename Aggregation>
WalkSummary walk_with(std::string_view folder_text, const Filters& filters, ErrorGroup group,
                      ErrorLog& error_log, Aggregation& aggregation, const WalkOptions& options,
                      const ThreadStarter& start_worker) {
  WalkSummary summary;
  try {
    const std::vector<std::string> files = ordered_files(folder_text, filters);
    summary.files_listed = files.size();
    InWalkOrder<Aggregation> order(files, filters, group, error_log, aggregation, options, summary);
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
template <typename Aggregation>
WalkSummary walk(std::string_view folder_text, const Filters& filters, ErrorGroup group,
                 ErrorLog& error_log, Aggregation& aggregation, const WalkOptions& options = {}) {
  return detail::walk_with(folder_text, filters, group, error_log, aggregation, options,
                           detail::start_thread);
}

}  // namespace gamelog
