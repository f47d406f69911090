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
// threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gamelog/error_log.h"
#include "gamelog/log_text.h"
#include "gamelog/patterns.h"

namespace gamelog {

// The four filters and the recent-games limit of a run, as the window hands them over.
struct Filters {
  std::int64_t room = 0;     // 0 or less: every room; 1 鳳凰, 2 特上, 3 上級, other: 一般
  std::int64_t length = 0;   // 1 東南 only, 2 東風 only, other: both
  std::int64_t players = 1;  // 1 four-player only, 2 three-player only, other: both
  std::int64_t recent = 0;   // 0: every game; N: the N most recent counted games
};

// Which statistics walk: it decides the group of the file-level error codes.
enum class ErrorGroup { overall, hands };

// One game that passed every filter.
struct GameInput {
  std::string_view path_text;
  int player_seat = 0;  // the seat of the player whose statistics these are, 0 to 3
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
  void error(ErrorCode code) const { error_log.write(code, path_text); }
};

struct WalkOptions {
  unsigned threads = 0;  // 0: one per processor
  // Called on the walking thread after each file with (files done, files in all).
  std::function<void(std::size_t, std::size_t)> progress;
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
void write_file_error(FileFate fate, ErrorGroup group, const FileContext& context);

template <typename Result>
struct Outcome {
  FileFate fate = FileFate::empty;
  std::optional<Result> result;
};

template <typename Aggregation>
auto process_file(const std::string& path_text, const Filters& filters, LogReader& reader,
                  const Aggregation& aggregation) {
  using Result = decltype(aggregation.scan(std::declval<const GameInput&>()));
  Outcome<Result> outcome;
  const Prelude prelude = read_and_filter(path_text, filters, reader);
  outcome.fate = prelude.fate;
  if (prelude.fate == FileFate::game) outcome.result.emplace(aggregation.scan(prelude.game));
  return outcome;
}

// Adds one file's outcome in walk order. False once the limit stops the walk.
template <typename Aggregation, typename Result>
bool take(Outcome<Result>& outcome, const std::string& path_text, const Filters& filters,
          ErrorGroup group, ErrorLog& error_log, Aggregation& aggregation) {
  if (outcome.fate == FileFate::empty) return true;
  if (filters.recent > 0 && aggregation.game_count() >= filters.recent) return false;
  const FileContext context{path_text, error_log};
  if (outcome.fate == FileFate::game) {
    aggregation.add(std::move(*outcome.result), context);
  } else {
    write_file_error(outcome.fate, group, context);
  }
  return true;
}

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

  // Walking side: the outcome of file `index`, once it is there.
  Outcome<Result> take(std::size_t index) {
    std::unique_lock lock(mutex_);
    if (!slot(index)) {
      waited_for_ = index;
      batch_end_ = std::min(index + BATCH, file_count_) - 1;
      walker_waiting_ = true;
      ready_.wait(lock, [&] { return batch_ready(); });
      walker_waiting_ = false;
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
};

template <typename Result>
struct StopOnExit {
  ReadAhead<Result>& ahead;
  ~StopOnExit() { ahead.stop(); }
};

}  // namespace detail

// Walks `folder_text` with `filters` and feeds `aggregation`.
template <typename Aggregation>
void walk(std::string_view folder_text, const Filters& filters, ErrorGroup group,
          ErrorLog& error_log, Aggregation& aggregation, const WalkOptions& options = {}) {
  const std::vector<std::string> files = detail::ordered_files(folder_text, filters);
  const auto report_progress = [&](std::size_t done) {
    if (options.progress) options.progress(done, files.size());
  };
  const unsigned threads = detail::thread_count(options, files.size());

  if (threads <= 1) {
    LogReader reader;
    for (std::size_t i = 0; i < files.size(); ++i) {
      auto outcome = detail::process_file(files[i], filters, reader, aggregation);
      if (!detail::take(outcome, files[i], filters, group, error_log, aggregation)) break;
      report_progress(i + 1);
    }
    return;
  }

  using Result = decltype(aggregation.scan(std::declval<const GameInput&>()));
  detail::ReadAhead<Result> ahead(files.size());
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      LogReader reader;
      while (const auto index = ahead.claim()) {
        ahead.deliver(*index, detail::process_file(files[*index], filters, reader, aggregation));
      }
    });
  }
  // Declared after the workers, so it releases them before they are joined,
  // however the walk ends.
  const detail::StopOnExit<Result> release_workers{ahead};
  for (std::size_t i = 0; i < files.size(); ++i) {
    auto outcome = ahead.take(i);
    if (!detail::take(outcome, files[i], filters, group, error_log, aggregation)) break;
    report_progress(i + 1);
  }
}

}  // namespace gamelog
