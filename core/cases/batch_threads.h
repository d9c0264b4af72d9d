#pragma once
// How a batch of cases is spread over the machine, the same for the command line and the case
// series window.

#include <algorithm>
#include <cstddef>
#include <thread>

// Cases in flight for each thread: enough that a slow case does not leave the others idle for
// long, few enough that the reports held take a few megabytes at most.
inline constexpr std::size_t kJobsInFlightPerThread = 64;

// One thread per core, at least one.
inline int DefaultThreadCount() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The cases in flight at once on threads threads.
inline std::size_t JobsInFlight(int threads) {
  return kJobsInFlightPerThread * static_cast<std::size_t>(threads);
}
