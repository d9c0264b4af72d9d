#pragma once
// Work on a stream of items spread over several threads, with the results handed on in the
// items' own order, so the output is the same for any number of threads. At most `window` items
// are in flight (read but not yet handed on), so memory stays bounded however long the stream.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "cases/joining_thread.h"

// next() yields the items in order (nothing at the end) and emit() receives each item with its
// result; both run on the calling thread. work() runs on the pool's threads, or on the calling
// thread when threads is 1, and must not throw.
template <typename Item, typename Result>
void RunInOrder(int threads, std::size_t window, const std::function<std::optional<Item>()>& next,
                const std::function<Result(const Item&)>& work,
                const std::function<void(const Item&, const Result&)>& emit) {
  if (threads <= 1) {
    while (const std::optional<Item> item = next()) emit(*item, work(*item));
    return;
  }

  struct Slot {
    Item item;
    std::optional<Result> result;
  };
  // Items in flight, oldest first. A deque keeps each slot in place while others come and go,
  // so a worker may use its slot outside the lock.
  std::deque<Slot> slots;
  std::size_t firstIndex = 0;  // stream index of slots.front()
  std::size_t nextToTake = 0;  // stream index of the first slot no worker has taken
  bool noMoreItems = false;
  std::mutex mutex;
  std::condition_variable itemReady;
  std::condition_variable resultReady;

  const auto worker = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      itemReady.wait(lock, [&] { return noMoreItems || nextToTake < firstIndex + slots.size(); });
      if (nextToTake == firstIndex + slots.size()) return;
      Slot& slot = slots[nextToTake++ - firstIndex];
      lock.unlock();
      Result result = work(slot.item);
      lock.lock();
      slot.result = std::move(result);
      resultReady.notify_one();
    }
  };

  std::vector<JoiningThread> pool;
  // Declared after the pool, so it runs first when this function ends, by return or by an
  // exception from next() or emit(): the workers drop what is left and stop, then are joined.
  struct StopWorkers {
    std::function<void()> stop;
    ~StopWorkers() { stop(); }
  } stopWorkers{[&] {
    const std::lock_guard lock(mutex);
    noMoreItems = true;
    nextToTake = firstIndex + slots.size();
    itemReady.notify_all();
  }};
  for (int k = 0; k < threads; ++k) pool.emplace_back(worker);

  std::unique_lock lock(mutex);
  for (;;) {
    while (!noMoreItems && slots.size() < window) {
      lock.unlock();
      std::optional<Item> item = next();
      lock.lock();
      if (!item) {
        noMoreItems = true;
        itemReady.notify_all();
      } else {
        slots.push_back(Slot{std::move(*item), std::nullopt});
        itemReady.notify_one();
      }
    }
    if (slots.empty()) return;
    resultReady.wait(lock, [&] { return slots.front().result.has_value(); });
    const Slot done = std::move(slots.front());
    slots.pop_front();
    ++firstIndex;
    lock.unlock();
    emit(done.item, *done.result);
    lock.lock();
  }
}
