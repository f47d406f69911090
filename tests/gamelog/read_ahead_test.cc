#include "gamelog/read_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using gamelog::start_thread;
using gamelog::detail::consume_read_ahead;

// Each item is its own index, made by whichever worker claimed it; every
// hundredth item takes a little longer, so that later ones overtake it.
const auto make_counting_producer = [] {
  return [](std::size_t index) {
    if (index % 100 == 7) std::this_thread::yield();
    return index;
  };
};

// The items come in order, each once, whatever the number of items and of
// workers: fewer items than workers, and many more than the items made ahead.
TEST(ReadAheadTest, ItemsComeInOrderEachOnce) {
  struct Case {
    const char* name;
    std::size_t count;
    unsigned threads;
  };
  for (const Case& c :
       {Case{"nothing", 0, 4}, Case{"fewer items than workers", 3, 8}, Case{"one worker", 3000, 1},
        Case{"a few workers", 20000, 3}, Case{"more workers than cores", 5000, 40}}) {
    std::vector<std::size_t> taken;
    EXPECT_TRUE(consume_read_ahead(c.count, c.threads, start_thread, make_counting_producer,
                                   [&taken](std::size_t index, std::size_t item) {
                                     EXPECT_EQ(item, index);
                                     taken.push_back(item);
                                     return true;
                                   }))
        << c.name;
    ASSERT_EQ(taken.size(), c.count) << c.name;
    for (std::size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(taken[i], i) << c.name;
  }
}

// Taking can end at any item; the workers, also those waiting for room ahead,
// are released and nothing waits for ever.
TEST(ReadAheadTest, TakingEndsWhereTheConsumerSays) {
  for (const std::size_t last : {std::size_t{0}, std::size_t{1}, std::size_t{5000}}) {
    std::size_t taken = 0;
    EXPECT_TRUE(consume_read_ahead(20000, 6, start_thread, make_counting_producer,
                                   [&](std::size_t index, std::size_t) {
                                     ++taken;
                                     return index < last;
                                   }));
    EXPECT_EQ(taken, last + 1);
  }
}

// A worker whose producer cannot be made ends the reading: the failure comes
// out on the taking thread instead of the items that were not made. The
// first worker makes nothing until the second one has tried.
TEST(ReadAheadTest, AWorkerThatFailsEndsTheReadingWithItsFailure) {
  for (const unsigned threads : {2u, 4u}) {
    std::atomic<unsigned> tried{0};
    const auto second_fails = [&tried] {
      if (tried.fetch_add(1) == 1) throw std::bad_alloc();
      return [&tried](std::size_t index) {
        while (tried.load() < 2) std::this_thread::yield();
        return index;
      };
    };
    std::size_t taken = 0;
    EXPECT_THROW(consume_read_ahead(100000, threads, start_thread, second_fails,
                                    [&taken](std::size_t index, std::size_t item) {
                                      EXPECT_EQ(item, index);
                                      ++taken;
                                      return true;
                                    }),
                 std::bad_alloc)
        << threads;
    EXPECT_LT(taken, 100000u);
  }
}

// No worker can be started: nothing is taken, and the caller is told so.
TEST(ReadAheadTest, NoWorkerStartedTakesNothing) {
  const gamelog::ThreadStarter failing = [](std::function<void()>) -> std::jthread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  };
  bool consumed = false;
  EXPECT_FALSE(
      consume_read_ahead(100, 4, failing, make_counting_producer,
                         [&consumed](std::size_t, std::size_t) { return consumed = true; }));
  EXPECT_FALSE(consumed);
}

}  // namespace
