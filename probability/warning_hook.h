#pragma once
// Warnings that the numerical routines raise but cannot show: this layer has no windows, so a
// warning goes to whatever handler the caller installed for the length of its run (the worksheet
// turns it into a modal warning box, the command line writes it to stderr). With no handler
// installed a warning is dropped and the routine goes on, as it does after the user's OK.

#include <functional>
#include <string>

using WarningHandler = std::function<void(const std::string& message)>;

// Shown when the Simpson integration used all its stages without meeting its tolerance.
inline constexpr const char* kTooManyStepsWarning = "Too many steps";

// Passes the message to the installed handler; without one it does nothing.
void RaiseWarning(const std::string& message);

// Installs a handler for its own lifetime and puts the previous one back when it ends, so
// nested installations unwind in order.
class ScopedWarningHandler {
 public:
  explicit ScopedWarningHandler(WarningHandler handler);
  ~ScopedWarningHandler();

  ScopedWarningHandler(const ScopedWarningHandler&) = delete;
  ScopedWarningHandler& operator=(const ScopedWarningHandler&) = delete;

 private:
  WarningHandler previous_;
};
