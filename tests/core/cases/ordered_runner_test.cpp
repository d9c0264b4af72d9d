/*
 * Tests RunInOrder. It takes items from a read callback until that returns nullopt and works them
 * on the given number of threads. It hands each item and its result to an emit callback in the
 * order the items were read. The first test checks that order, and that reading never runs more
 * than the window ahead of emitting. The second checks that an exception thrown from emit stops
 * the workers and leaves RunInOrder.
 */
#include "cases/ordered_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace {

// Items take uneven times, so on several threads they finish out of order.
int SlowSquare(const int& item) {
  // Delays range from 0 to 499 microseconds: item 1 sleeps 419 (7919 % 500) and item 2 sleeps 338
  // (15838 % 500), so neighbours finish out of order.
  std::this_thread::sleep_for(std::chrono::microseconds((item * 7919) % 500));
  return item * item;
}

TEST(RunInOrder, HandsOnEveryResultInOrderWithABoundedWindow) {
  constexpr int kItems = 300;
  constexpr std::size_t kWindow = 8;
  for (const int threads : {1, 2, 3, 7}) {
    SCOPED_TRACE(threads);
    int read = 0;
    std::vector<int> emitted;
    std::size_t mostInFlight = 0;
    RunInOrder<int, int>(
        threads, kWindow,
        [&]() -> std::optional<int> {
          if (read == kItems) return std::nullopt;
          // read minus emitted.size() is the count of items read but not yet emitted; with one
          // thread the test expects it to stay 0.
          mostInFlight = std::max(mostInFlight, static_cast<std::size_t>(read) - emitted.size());
          return read++;
        },
        SlowSquare,
        [&](const int& item, const int& result) {
          EXPECT_EQ(result, item * item);
          emitted.push_back(item);
        });
    ASSERT_EQ(emitted.size(), std::size_t{kItems});
    for (int k = 0; k < kItems; ++k) ASSERT_EQ(emitted[k], k);
    // Counted before the item being read joins the window.
    EXPECT_LT(mostInFlight, threads == 1 ? 1 : kWindow);
  }
}

TEST(RunInOrder, AnExceptionFromEmitStopsTheWorkersAndPassesOut) {
  std::atomic<int> worked = 0;
  int read = 0;
  EXPECT_THROW((RunInOrder<int, int>(
                   4, 16, [&]() -> std::optional<int> { return read++; },
                   [&](const int& item) {
                     ++worked;
                     return item;
                   },
                   [](const int& item, const int&) {
                     // The read callback never returns nullopt, so only the exception at item 5
                     // can end the run.
                     if (item == 5) throw std::runtime_error("disk full");
                   })),
               std::runtime_error);
  // The source never ends; only the window's items were ever analysed.
  EXPECT_LE(worked.load(), 5 + 16 + 1);
}

}  // namespace
