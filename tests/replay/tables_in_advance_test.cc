// The shanten tables built ahead on a thread of their own, or on first use when no thread
// can be started: the measures come out the same either way.
#include <gtest/gtest.h>

#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include "hand_text.h"
#include "replay/shanten.h"

namespace {

TEST(TablesInAdvance, MeasuresDoNotDependOnTheBuildingThread) {
  struct Case {
    const char* name;
    bool thread_starts;
  };
  // Without a thread first: run alone, the test then has first use build the tables.
  const Case cases[] = {{"no thread to spare", false}, {"built on a thread of their own", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int starts = 0;
    const gamelog::ThreadStarter start = [&](std::function<void()> work) {
      ++starts;
      if (!c.thread_starts) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      }
      return std::jthread(std::move(work));
    };
    const replay::TablesInAdvance tables(start);
    EXPECT_EQ(starts, 2);  // the suits' table and the honours'
    const replay::TileCounts hand = replay_test::hand_from_text("1112345678999m");
    EXPECT_EQ(replay::shanten(hand, 0), 0);
    EXPECT_EQ(replay::waits(hand, 0), replay_test::kinds_from_text("123456789m"));
  }
}

}  // namespace
