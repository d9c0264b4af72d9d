#pragma once
// What a caller hands the numerical routines for one run: where its warnings go and a way to ask
// the run to stop. This layer has no windows and no globals, so each run carries its own: the
// worksheet turns a warning into a modal box and may cancel from its progress dialog, the command
// line writes warnings to stderr. Runs on different threads each pass their own context.

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

using WarningHandler = std::function<void(const std::string& message)>;

// Shown when the Simpson integration used all its stages without meeting its tolerance.
inline constexpr const char* kTooManyStepsWarning = "Too many steps";

// Raised by a routine that found its run's cancellation requested. It is not a fault of the
// inputs, so front ends catch it apart from EArgumentError and EMathError and report nothing.
class ERunCancelled : public std::runtime_error {
 public:
  ERunCancelled() : std::runtime_error("The analysis was cancelled") {}
};

// Set from any thread, read by the routines between their evaluation steps. Once requested it
// stays requested.
class CancelRequest {
 public:
  void Request() noexcept { requested_.store(true, std::memory_order_relaxed); }
  bool Requested() const noexcept { return requested_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> requested_{false};
};

struct RunContext {
  // Receives each warning at the moment it arises; the routine goes on when it returns. Empty:
  // warnings are dropped.
  WarningHandler onWarning;
  // Null: the run cannot be cancelled.
  const CancelRequest* cancel = nullptr;

  void Warn(const std::string& message) const {
    if (onWarning) onWarning(message);
  }
  // Throws ERunCancelled once cancellation has been requested.
  void StopIfCancelled() const {
    if (cancel != nullptr && cancel->Requested()) throw ERunCancelled();
  }
};
