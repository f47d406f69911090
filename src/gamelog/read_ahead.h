// Items made ahead on worker threads and taken one by one, in order, on the
// calling thread: the walk's files read and scanned ahead of their turn.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace gamelog::detail {

// Items made ahead, kept until their turn comes. Threads sleep only when they
// must, and the taking thread, whose own work is small, is woken for a batch
// of items at a time rather than for each one.
template <typename Item>
class ReadAhead {
 public:
  static constexpr std::size_t WINDOW = 128;  // items made ahead at most
  static constexpr std::size_t BATCH = 32;    // items the taking thread waits for at once

  explicit ReadAhead(std::size_t item_count) : item_count_(item_count), slots_(WINDOW) {}

  // Worker side: the next item to make, or nothing when the reading is over.
  std::optional<std::size_t> claim() {
    std::unique_lock lock(mutex_);
    while (!stopped_ && next_ >= taken_ + WINDOW) {
      ++workers_waiting_;
      space_.wait(lock);
      --workers_waiting_;
    }
    if (stopped_ || next_ >= item_count_) return std::nullopt;
    return next_++;
  }
  void deliver(std::size_t index, Item&& item) {
    std::unique_lock lock(mutex_);
    slot(index) = std::move(item);
    const bool wake = taker_waiting_ && batch_ready();
    lock.unlock();
    if (wake) ready_.notify_one();
  }
  // Worker side: a failure outside any one item, which ends the reading.
  void fail(std::exception_ptr failure) {
    {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::move(failure);
      stopped_ = true;
    }
    space_.notify_all();
    ready_.notify_one();
  }

  // Taking side: item `index`, once it is there. Throws the failure of a
  // worker that ended the reading before it.
  Item take(std::size_t index) {
    std::unique_lock lock(mutex_);
    if (!slot(index)) {
      waited_for_ = index;
      batch_end_ = std::min(index + BATCH, item_count_) - 1;
      taker_waiting_ = true;
      ready_.wait(lock, [&] { return batch_ready() || failure_; });
      taker_waiting_ = false;
      if (!slot(index)) std::rethrow_exception(failure_);
    }
    Item item = std::move(*slot(index));
    slot(index).reset();
    taken_ = index + 1;
    const bool wake = workers_waiting_ > 0;
    lock.unlock();
    if (wake) space_.notify_all();
    return item;
  }
  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    space_.notify_all();
  }

 private:
  std::optional<Item>& slot(std::size_t index) { return slots_[index % WINDOW]; }
  bool batch_ready() { return slot(waited_for_).has_value() && slot(batch_end_).has_value(); }

  const std::size_t item_count_;
  std::mutex mutex_;
  std::condition_variable space_;
  std::condition_variable ready_;
  std::vector<std::optional<Item>> slots_;
  std::size_t next_ = 0;
  std::size_t taken_ = 0;
  std::size_t waited_for_ = 0;
  std::size_t batch_end_ = 0;
  bool taker_waiting_ = false;
  int workers_waiting_ = 0;
  bool stopped_ = false;
  std::exception_ptr failure_;
};

// Starts a thread that runs `work`, or throws std::system_error when the
// system cannot start one, as std::jthread does. A seam: tests put in a
// starter that fails as a system out of threads or memory does.
using ThreadStarter = std::function<std::jthread(std::function<void()>)>;
inline std::jthread start_thread(std::function<void()> work) {
  return std::jthread(std::move(work));
}

// Makes items 0 to `count` - 1 ahead on up to `threads` workers and hands
// each to `consume(index, item)` in order on the calling thread, until it
// returns false. Each worker makes its items with its own producer, made on
// its thread by `make_producer()`: `producer(index)` returns the item. A
// failure outside the producers (a worker's producer that cannot be made)
// is thrown out of this function, on the calling thread. False, having
// consumed nothing, when not one worker could be started.
template <typename MakeProducer, typename Consume>
bool consume_read_ahead(std::size_t count, unsigned threads, const ThreadStarter& start_worker,
                        const MakeProducer& make_producer, Consume&& consume) {
  using Producer = std::invoke_result_t<const MakeProducer&>;
  using Item = std::invoke_result_t<Producer&, std::size_t>;
  ReadAhead<Item> ahead(count);
  const auto work = [&ahead, &make_producer] {
    try {
      Producer produce = make_producer();
      while (const std::optional<std::size_t> index = ahead.claim()) {
        ahead.deliver(*index, produce(*index));
      }
    } catch (...) {
      ahead.fail(std::current_exception());
    }
  };
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  // Made after the workers' vector and before the first worker starts, so
  // that it releases them before they are joined however this ends, also
  // when starting a later worker fails.
  const struct StopOnExit {
    ReadAhead<Item>& ahead;
    ~StopOnExit() { ahead.stop(); }
  } release_workers{ahead};
  for (unsigned t = 0; t < threads; ++t) {
    try {
      workers.push_back(start_worker(work));
    } catch (const std::system_error&) {
      break;  // the workers that did start make all the items
    }
  }
  if (workers.empty()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!consume(i, ahead.take(i))) break;
  }
  return true;
}

}  // namespace gamelog::detail
