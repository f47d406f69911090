// The one way the program starts a thread of its own, so that tests can put
// in a start that fails as a system out of threads or memory does.
#pragma once

#include <functional>
#include <thread>
#include <utility>

namespace gamelog {

// Starts a thread that runs `work`, or throws std::system_error when the
// system cannot start one, as std::jthread does.
using ThreadStarter = std::function<std::jthread(std::function<void()>)>;
inline std::jthread start_thread(std::function<void()> work) {
  return std::jthread(std::move(work));
}

}  // namespace gamelog
