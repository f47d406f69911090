// Items made ahead on worker threads and taken one by one, in order, on the
// calling thread: the walk's files read and scanned ahead of their turn.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "gamelog/thread_start.h"

namespace gamelog::detail {

// A point where threads sleep until a condition holds. The thread that makes
// the condition true wakes the sleepers, and pays for it only when there are
// some: a thread that finds the condition already true never sleeps, and one
// that changes it while nobody waits makes no system call.
class WakeUp {
 public:
  // Returns once `ready()` is true. `ready` reads only atomics that the
  // waking side sets before calling wake().
  template <typename Ready>
  void wait_until(const Ready& ready) {
    if (ready()) return;
    std::unique_lock lock(mutex_);
    sleepers_.fetch_add(1);  // seen by wake() when `ready` below is still false
    condition_.wait(lock, ready);
    sleepers_.fetch_sub(1);
  }
  // After the condition was made true.
  void wake() {
    if (sleepers_.load() == 0) return;
    // A sleeper holds the lock from its last look at the condition until it
    // sleeps, so the notification cannot fall between the two.
    { const std::lock_guard lock(mutex_); }
    condition_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable condition_;
  std::atomic<int> sleepers_{0};
};

// Items made ahead, kept until their turn comes in a ring of slots. A worker
// claims the next item with one atomic step, makes it, and puts it in its
// slot once the slot is free; the taking thread takes the items in order.
// Each slot says by itself whether it is free for an item or holds it, so no
// lock is shared by all the threads, and a sleeping thread is woken only when
// what it waits for is there, and then for a batch of items at a time: the
// taking thread, whose own work is small, when the next batch of items is
// there; the workers, when the window of items made ahead is full, once the
// taking thread has taken a batch and so freed the slot of each of them.
template <typename Item>
class ReadAhead {
 public:
  ReadAhead(std::size_t item_count, unsigned workers)
      : item_count_(item_count),
        window_(std::max<std::size_t>(MIN_WINDOW, WINDOW_PER_WORKER * workers)),
        batch_(window_ / 8),
        slots_(std::make_unique<Slot[]>(window_)) {
    for (std::size_t i = 0; i < window_; ++i) slots_[i].state.store(free_for(i));
  }

  // Worker side: the next item to make, once its slot is free, or nothing
  // when the reading is over.
  std::optional<std::size_t> claim() {
    const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
    if (index >= item_count_) return std::nullopt;
    const Slot& slot = slot_of(index);
    space_.wait_until([&] { return slot.state.load() == free_for(index) || stopped_.load(); });
    if (stopped_.load()) return std::nullopt;
    return index;
  }
  void deliver(std::size_t index, Item&& item) {
    Slot& slot = slot_of(index);
    slot.item.emplace(std::move(item));
    slot.state.store(holds(index));
    if (awaited_.load() == index) filled_.wake();
  }
  // Worker side: a failure outside any one item, which ends the reading.
  void fail(std::exception_ptr failure) {
    {
      const std::lock_guard lock(failure_mutex_);
      if (!failure_) failure_ = std::move(failure);
    }
    failed_.store(true);
    stop();
    filled_.wake();
  }

  // Taking side: item `index`, once it is there. Throws the failure of a
  // worker that ended the reading before it.
  Item take(std::size_t index) {
    Slot& slot = slot_of(index);
    if (slot.state.load() != holds(index)) {
      space_.wake();  // workers that wait for slots freed since the last batch
      wait_for(std::min(index + batch_, item_count_) - 1);
      wait_for(index);
      if (slot.state.load() != holds(index)) {
        const std::lock_guard lock(failure_mutex_);
        std::rethrow_exception(failure_);
      }
    }
    Item item = std::move(*slot.item);
    slot.item.reset();
    slot.state.store(free_for(index + window_));
    if ((index + 1) % batch_ == 0) space_.wake();
    return item;
  }
  // Ends the reading: workers finish the item they make and claim no other.
  void stop() {
    stopped_.store(true);
    space_.wake();
  }

 private:
  // Cache lines of their own, so that workers filling neighbouring slots do
  // not slow each other down.
  struct alignas(64) Slot {
    std::atomic<std::size_t> state{0};  // free_for(i) or holds(i) for its item i
    std::optional<Item> item;
  };
  static constexpr std::size_t free_for(std::size_t index) { return 2 * index; }
  static constexpr std::size_t holds(std::size_t index) { return 2 * index + 1; }
  Slot& slot_of(std::size_t index) const { return slots_[index % window_]; }

  void wait_for(std::size_t index) {
    const Slot& slot = slot_of(index);
    awaited_.store(index);  // seen by deliver() when the look below misses the item
    filled_.wait_until([&] { return slot.state.load() == holds(index) || failed_.load(); });
    awaited_.store(NOTHING_AWAITED);
  }

  // Items made ahead at most: enough for each worker that the taking thread,
  // when another program holds its core for a while, finds the workers still
  // busy once it is back, and few enough that a run with a recent-games
  // limit reads little beyond it. A batch is an eighth of the window, so at
  // least one item for each worker.
  static constexpr std::size_t WINDOW_PER_WORKER = 64;
  static constexpr std::size_t MIN_WINDOW = 128;
  static constexpr std::size_t NOTHING_AWAITED = static_cast<std::size_t>(-1);
  const std::size_t item_count_;
  const std::size_t window_;
  const std::size_t batch_;
  const std::unique_ptr<Slot[]> slots_;
  alignas(64) std::atomic<std::size_t> next_{0};
  alignas(64) std::atomic<std::size_t> awaited_{NOTHING_AWAITED};
  WakeUp filled_;  // the taking thread, waiting for item awaited_
  WakeUp space_;   // workers, each waiting for its slot to be freed
  std::atomic<bool> stopped_{false};
  std::atomic<bool> failed_{false};
  std::mutex failure_mutex_;
  std::exception_ptr failure_;
};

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
  ReadAhead<Item> ahead(count, threads);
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
