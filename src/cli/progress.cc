/*
 * Draws a file count on standard error, rewriting one line in place. update() may be called for
 * each file, since it drops calls that come too early or too close together, and the destructor
 * erases what was drawn.
 */
#include "cli/progress.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define HAINERIA_ISATTY _isatty
#define HAINERIA_FILENO _fileno
#else
#include <unistd.h>
#define HAINERIA_ISATTY isatty
#define HAINERIA_FILENO fileno
#endif

namespace cli {
namespace {

constexpr auto QUIET_START = std::chrono::milliseconds(500);
constexpr auto REDRAW_EVERY = std::chrono::milliseconds(100);

}  // namespace

ProgressLine::ProgressLine() : enabled_(HAINERIA_ISATTY(HAINERIA_FILENO(stderr)) != 0) {}

ProgressLine::~ProgressLine() {
  if (shown_) std::fputs("\r\033[K", stderr);
}

void ProgressLine::update(std::size_t done, std::size_t total) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  // The 100 ms limit is lifted once done reaches total, so the final count is shown, but the 500
  // ms start still applies: a shorter run draws nothing.
  if (now - start_ < QUIET_START || (shown_ && now - last_shown_ < REDRAW_EVERY && done < total)) {
    return;
  }
  std::fprintf(stderr, "\r%zu / %zu files", done, total);
  std::fflush(stderr);
  shown_ = true;
  last_shown_ = now;
}

}  // namespace cli
