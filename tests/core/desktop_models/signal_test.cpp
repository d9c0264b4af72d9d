// How the models announce their changes: to every connection still held, once for each change.

#include "desktop_models/signal.h"

#include <gtest/gtest.h>

#include <optional>

#include "desktop_models/analysis_options.h"

namespace {

// Emit calls the connections in the order Connect made them. Resetting the optional destroys the
// second Connection, so the second Emit reaches only the first: the calls run 1, 10, 2.
TEST(Signal, CallsTheConnectionsStillHeldInTheOrderMade) {
  Signal<int> signal;
  std::vector<int> calls;
  auto first = signal.Connect([&](int value) { calls.push_back(value); });
  std::optional<Signal<int>::Connection> second =
      signal.Connect([&](int value) { calls.push_back(10 * value); });
  signal.Emit(1);
  second.reset();
  signal.Emit(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
}

TEST(Signal, AConnectionDroppedDuringAnEmissionIsNotCalledAfterwards) {
  Signal<> signal;
  std::optional<Signal<>::Connection> later;
  int laterCalls = 0;
  // The first slot destroys the later Connection during the emission; the later slot must then not
  // run in that same emission, so laterCalls stays 0.
  auto first = signal.Connect([&] { later.reset(); });
  later = signal.Connect([&] { ++laterCalls; });
  signal.Emit();
  EXPECT_EQ(laterCalls, 0);
}

// A Connection may still be disconnected after its Signal is destroyed. A Connection that leaves
// scope disconnects itself, so the Emit below reaches nothing.
TEST(Signal, EitherMayOutliveTheOther) {
  Signal<>::Connection kept;
  {
    Signal<> signal;
    kept = signal.Connect([] {});
  }
  kept.Disconnect();  // the signal has gone: nothing to do
  Signal<> signal;
  int calls = 0;
  {
    const auto dropped = signal.Connect([&calls] { ++calls; });
  }
  signal.Emit();
  EXPECT_EQ(calls, 0);
}

// Setting the value already held announces nothing; each value that differs announces once, giving
// 2 here.
TEST(AnalysisOptions, AnnouncesOnlyRealChanges) {
  AnalysisOptions options;
  int changes = 0;
  const auto watch = options.OnChange([&changes] { ++changes; });
  options.SetLimits(LimitsChoice::TwoSided);
  options.SetMode(ProbabilityMode::Default);
  EXPECT_EQ(changes, 0) << "the defaults again";
  options.SetLimits(LimitsChoice::OneSidedLower);
  options.SetMode(ProbabilityMode::Exact);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(options.Limits(), LimitsChoice::OneSidedLower);
  EXPECT_EQ(options.Mode(), ProbabilityMode::Exact);
}

}  // namespace
