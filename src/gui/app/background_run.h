// One run of the statistics on a thread of its own, so that the windows stay
// alive while it reads. The walk and its error-log lines stay on that one
// thread (with its read-ahead workers); the window only looks at the progress
// and learns the end through its own event loop.
#pragma once

#include <QObject>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

#include "gamelog/thread_start.h"
#include "gamelog/walk.h"
#include "statistics/statistics.h"

namespace app {

// Runs the statistics on the calling thread, stopping when the walk's stop
// token asks and reporting through its progress callback.
using RunWork = std::function<statistics::RunOutcome(const statistics::RunRequest& request,
                                                     const gamelog::WalkOptions& walk)>;

// How a run ended, as the window needs it.
struct RunEnd {
  statistics::RunOutcome outcome;
  // Whether the folder exists; looked at only when no file was listed.
  bool folder_found = true;
};

struct RunProgress {
  bool listed = false;  // the files are listed and the first is read
  std::size_t files_read = 0;
  std::size_t files_listed = 0;
};

class BackgroundRun {
 public:
  // Starts `work` over `request` at once on a thread from `start`. When it
  // ends, `finished` is called on the thread of `receiver` (which must
  // outlive this object), unless this object has been destroyed by then. A
  // failure inside `work`, and a thread that cannot be started, come back as
  // a failed run.
  BackgroundRun(RunWork work, statistics::RunRequest request, QObject& receiver,
                std::function<void(RunEnd)> finished,
                const gamelog::ThreadStarter& start = gamelog::start_thread);
  // Asks the run to stop and waits for its thread; `finished` is not called.
  ~BackgroundRun();
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;

  // The walk ends before its next file; `finished` still reports the end.
  void request_stop() { stop_.request_stop(); }
  bool stop_requested() const { return stop_.stop_requested(); }
  RunProgress progress() const;

 private:
  // What the run's thread and the window's thread both reach.
  struct Shared {
    std::atomic<bool> listed{false};
    std::atomic<std::size_t> files_read{0};
    std::atomic<std::size_t> files_listed{0};
    bool abandoned = false;  // read and written on the receiver's thread only
    QObject* receiver = nullptr;
    std::function<void(RunEnd)> finished;  // called on the receiver's thread only
  };

  // Calls `finished` with `end` on the receiver's thread, unless abandoned by then.
  static void report_end(const std::shared_ptr<Shared>& shared, RunEnd end);

  std::shared_ptr<Shared> shared_;
  std::stop_source stop_;
  std::jthread thread_;  // last: it joins before the rest goes
};

}  // namespace app
