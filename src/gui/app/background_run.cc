#include "gui/app/background_run.h"

#include <QMetaObject>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "gamelog/failure.h"
#include "gamelog/path_text.h"

namespace app {
namespace {

RunEnd failed_end(std::string problem) {
  RunEnd end;
  end.outcome.status = statistics::RunStatus::failed;
  end.outcome.problem = std::move(problem);
  return end;
}

// Nothing may leave the run's thread: whatever `work` throws ends the run as failed.
statistics::RunOutcome run_safely(const RunWork& work, const statistics::RunRequest& request,
                                  const gamelog::WalkOptions& walk) {
  try {
    return work(request, walk);
  } catch (...) {
    return failed_end(gamelog::failure_text(std::current_exception())).outcome;
  }
}

bool folder_exists(const std::string& folder) {
  std::error_code error;
  return std::filesystem::is_directory(gamelog::text_to_path(folder), error);
}

}  // namespace

void BackgroundRun::report_end(const std::shared_ptr<Shared>& shared, RunEnd end) {
  QMetaObject::invokeMethod(
      shared->receiver,
      [shared, end = std::make_shared<RunEnd>(std::move(end))] {
        if (!shared->abandoned) shared->finished(std::move(*end));
      },
      Qt::QueuedConnection);
}

BackgroundRun::BackgroundRun(RunWork work, statistics::RunRequest request, QObject& receiver,
                             std::function<void(RunEnd)> finished,
                             const gamelog::ThreadStarter& start)
    : shared_(std::make_shared<Shared>()) {
  shared_->receiver = &receiver;
  shared_->finished = std::move(finished);
  try {
    thread_ = start([shared = shared_, work = std::move(work), request = std::move(request),
                     stop = stop_.get_token()] {
      try {
        gamelog::WalkOptions walk;
        walk.stop = stop;
        walk.progress = [&shared](std::size_t done, std::size_t listed) {
          shared->files_listed.store(listed, std::memory_order_relaxed);
          shared->files_read.store(done, std::memory_order_relaxed);
          shared->listed.store(true, std::memory_order_release);
        };
        RunEnd end;
        end.outcome = run_safely(work, request, walk);
        // Only a run that listed nothing needs to tell a missing folder from an empty one.
        if (end.outcome.counts.files_listed == 0) end.folder_found = folder_exists(request.folder);
        report_end(shared, std::move(end));
      } catch (...) {
        // What failed after the work (memory ran out) still ends the run, as
        // failed; nothing may leave the thread, even when that fails too.
        try {
          report_end(shared, failed_end(gamelog::failure_text(std::current_exception())));
        } catch (...) {
        }
      }
    });
  } catch (...) {
    // No thread to be had: the run ends at once, as failed, through the
    // receiver's event loop like any other end.
    report_end(shared_, failed_end(gamelog::failure_text(std::current_exception())));
  }
}

BackgroundRun::~BackgroundRun() {
  shared_->abandoned = true;
  stop_.request_stop();
}

RunProgress BackgroundRun::progress() const {
  RunProgress progress;
  progress.listed = shared_->listed.load(std::memory_order_acquire);
  progress.files_read = shared_->files_read.load(std::memory_order_relaxed);
  progress.files_listed = shared_->files_listed.load(std::memory_order_relaxed);
  return progress;
}

}  // namespace app
