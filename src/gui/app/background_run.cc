#include "gui/app/background_run.h"

#include <QMetaObject>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "gamelog/failure.h"
#include "gamelog/path_text.h"

namespace app {
namespace {

// Nothing may leave the run's thread: whatever `work` throws ends the run as failed.
statistics::RunOutcome run_safely(const RunWork& work, const statistics::RunRequest& request,
                                  const gamelog::WalkOptions& walk) {
  try {
    return work(request, walk);
  } catch (...) {
    return {statistics::RunStatus::failed,
            std::nullopt,
            gamelog::failure_text(std::current_exception()),
            {}};
  }
}

bool folder_exists(const std::string& folder) {
  std::error_code error;
  return std::filesystem::is_directory(gamelog::text_to_path(folder), error);
}

}  // namespace

BackgroundRun::BackgroundRun(RunWork work, statistics::RunRequest request, QObject& receiver,
                             std::function<void(RunEnd)> finished)
    : shared_(std::make_shared<Shared>()) {
  thread_ = std::jthread([shared = shared_, work = std::move(work), request = std::move(request),
                          receiver = &receiver,
                          finished = std::move(finished)](std::stop_token stop) mutable {
    gamelog::WalkOptions walk;
    walk.stop = std::move(stop);
    walk.progress = [&shared](std::size_t done, std::size_t listed) {
      shared->files_listed.store(listed, std::memory_order_relaxed);
      shared->files_read.store(done, std::memory_order_relaxed);
      shared->listed.store(true, std::memory_order_release);
    };
    auto end = std::make_shared<RunEnd>();
    end->outcome = run_safely(work, request, walk);
    // Only a run that listed nothing needs to tell a missing folder from an empty one.
    if (end->outcome.counts.files_listed == 0) end->folder_found = folder_exists(request.folder);
    QMetaObject::invokeMethod(
        receiver,
        [shared, end, finished = std::move(finished)] {
          if (!shared->abandoned) finished(std::move(*end));
        },
        Qt::QueuedConnection);
  });
}

BackgroundRun::~BackgroundRun() {
  shared_->abandoned = true;
}

RunProgress BackgroundRun::progress() const {
  RunProgress progress;
  progress.listed = shared_->listed.load(std::memory_order_acquire);
  progress.files_read = shared_->files_read.load(std::memory_order_relaxed);
  progress.files_listed = shared_->files_listed.load(std::memory_order_relaxed);
  return progress;
}

}  // namespace app
