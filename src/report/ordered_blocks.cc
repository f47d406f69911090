#include "report/ordered_blocks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace report {
namespace {

// Blocks made ahead of the one written, per thread: enough that no thread
// waits for the writing; and at most so many in all, so that what is held
// beside a long text stays the same on a machine with many processors.
constexpr std::size_t AHEAD_PER_THREAD = 2;
constexpr std::size_t MOST_AHEAD = 16;

// The blocks to make and those made, not yet written, shared by the threads.
// A thread is woken only for what it waits for: a helper when there is room
// to make one more block ahead (or nothing is left), the writing thread when
// the block it waits for is made. Waking every thread for every block would
// keep a machine with many processors busy with the waking alone.
class BlockQueue {
 public:
  BlockQueue(std::size_t count, std::size_t ahead) : count_(count), made_(ahead) {}

  // The next block to make; nothing when none is left, when `wait` is false
  // and the blocks ahead are all made, or once the queue is stopped.
  std::optional<std::size_t> take(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) room_.wait(lock, [this] { return stopped_ || next_ >= count_ || may_take(); });
    if (stopped_ || !may_take()) return std::nullopt;
    const std::size_t block = next_++;
    if (next_ == count_) {
      // The last block is taken: the helpers waiting for room have nothing left to wait for.
      lock.unlock();
      room_.notify_all();
    }
    return block;
  }

  void put(std::size_t block, std::string&& text) {
    bool awaited = false;
    {
      const std::lock_guard lock(mutex_);
      Made& made = made_[block % made_.size()];
      made.text = std::move(text);
      made.ready = true;
      awaited = awaited_ == block;
    }
    if (awaited) made_one_.notify_one();
  }

  // Takes block `block`, the next to write, when it is made; with `wait`,
  // waits for it. False when it is not there, or once the queue is stopped.
  // Only the writing thread takes made blocks.
  bool take_made(std::size_t block, bool wait, std::string& text) {
    std::unique_lock lock(mutex_);
    Made& made = made_[block % made_.size()];
    if (wait) {
      awaited_ = block;
      made_one_.wait(lock, [&] { return stopped_ || made.ready; });
      awaited_ = NONE;
    }
    if (stopped_ || !made.ready) return false;
    text = std::move(made.text);
    made.ready = false;
    ++written_;
    lock.unlock();
    room_.notify_one();  // one block more may be made ahead
    return true;
  }

  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    room_.notify_all();
    made_one_.notify_all();
  }

 private:
  struct Made {
    std::string text;
    bool ready = false;
  };
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  bool may_take() const { return next_ < count_ && next_ < written_ + made_.size(); }

  const std::size_t count_;
  std::mutex mutex_;
  std::condition_variable room_;      // helpers wait here for a block to make
  std::condition_variable made_one_;  // the writing thread waits here for its block
  std::vector<Made> made_;            // block b at b % size, from its making to its writing
  std::size_t next_ = 0;              // the next block to make
  std::size_t written_ = 0;           // blocks written
  std::size_t awaited_ = NONE;        // the block the writing thread waits for
  bool stopped_ = false;
};

// Stops the queue when the writing ends, however it ends, so that no helper
// waits for a block that is never written.
struct StopAtEnd {
  BlockQueue& queue;
  ~StopAtEnd() { queue.stop(); }
};

}  // namespace

void write_blocks_in_order(std::size_t count, unsigned threads,
                           const std::function<void(std::string&, std::size_t)>& make,
                           const std::function<void(const std::string&)>& write) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  const auto helpers_wanted =
      static_cast<std::size_t>(std::min<std::size_t>(threads, std::max<std::size_t>(count, 1)) - 1);
  BlockQueue queue(count, std::min(AHEAD_PER_THREAD * (helpers_wanted + 1), MOST_AHEAD));
  // Each helper's failure, written on its own thread only; outlives the helpers.
  std::vector<std::exception_ptr> failures(helpers_wanted);
  {
    std::vector<std::jthread> helpers;
    const StopAtEnd stop_at_end{queue};
    for (std::size_t helper = 0; helper < helpers_wanted; ++helper) {
      try {
        helpers.emplace_back([&queue, &make, &failures, helper] {
          try {
            while (const std::optional<std::size_t> block = queue.take(true)) {
              std::string text;
              make(text, *block);
              queue.put(*block, std::move(text));
            }
          } catch (...) {
            failures[helper] = std::current_exception();
            queue.stop();
          }
        });
      } catch (const std::system_error&) {
        break;  // no thread to be had: the others do its share
      }
    }
    std::string text;
    for (std::size_t block = 0; block < count; ++block) {
      // While its next block is not made, this thread makes blocks too.
      bool have = queue.take_made(block, false, text);
      while (!have) {
        const std::optional<std::size_t> own = queue.take(false);
        if (!own) {
          have = queue.take_made(block, true, text);
          break;
        }
        std::string made;
        make(made, *own);
        queue.put(*own, std::move(made));
        have = queue.take_made(block, false, text);
      }
      if (!have) break;  // stopped: a helper failed
      write(text);
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace report
