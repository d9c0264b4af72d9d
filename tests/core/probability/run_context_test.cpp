/*
 * Checks RunContext on its own: a context built with neither handler nor cancel request throws
 * nothing, warnings reach the handler in the order raised, and a cancellation once requested stops
 * every later check.
 */
#include "probability/run_context.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(RunContext, WithoutAHandlerAWarningIsDropped) {
  const RunContext silent;
  EXPECT_NO_THROW(silent.Warn(kTooManyStepsWarning));
  EXPECT_NO_THROW(silent.StopIfCancelled());
}

TEST(RunContext, PassesWarningsOnInTheOrderRaised) {
  std::vector<std::string> record;
  const RunContext context{[&record](const std::string& m) { record.push_back(m); }};
  context.Warn("first");
  context.Warn("second");
  EXPECT_EQ(record, (std::vector<std::string>{"first", "second"}));
}

TEST(RunContext, StopsOnceAnotherThreadRequestsCancellation) {
  CancelRequest cancel;
  const RunContext context{{}, &cancel};
  EXPECT_NO_THROW(context.StopIfCancelled());
  // The request is made on another thread and joined before the check, so the check must see it;
  // the repeated throw shows the request stays set.
  std::thread([&cancel] { cancel.Request(); }).join();
  EXPECT_THROW(context.StopIfCancelled(), ERunCancelled);
  EXPECT_THROW(context.StopIfCancelled(), ERunCancelled);
}

}  // namespace
