// A progress line on standard error for runs that take a while.
#pragma once

#include <chrono>
#include <cstddef>

namespace cli {

// Shows "files done / total" on one terminal line once a run has taken more
// than half a second, and clears it when the run ends. Silent when standard
// error is not a terminal.
class ProgressLine {
 public:
  ProgressLine();
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void update(std::size_t done, std::size_t total);

 private:
  using Clock = std::chrono::steady_clock;
  bool enabled_;
  bool shown_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_shown_{};
};

}  // namespace cli
