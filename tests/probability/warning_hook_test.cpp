/*
 * Tests the warning hook. RaiseWarning goes to the innermost installed ScopedWarningHandler, and
 * leaving a scope restores the handler before it. With no handler, or an empty one, a warning is
 * dropped without an exception.
 */
#include "probability/warning_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Captures the vector by reference, so the vector must outlive the handler. Each test declares its
// vectors before installing handlers.
WarningHandler RecordInto(std::vector<std::string>& record) {
  return [&record](const std::string& message) { record.push_back(message); };
}

TEST(WarningHook, WithoutAHandlerAWarningIsDropped) {
  EXPECT_NO_THROW(RaiseWarning(kTooManyStepsWarning));
}

TEST(WarningHook, HandlersNestAndRestoreInOrder) {
  std::vector<std::string> outer;
  std::vector<std::string> inner;
  {
    ScopedWarningHandler installOuter(RecordInto(outer));
    RaiseWarning("first");
    {
      ScopedWarningHandler installInner(RecordInto(inner));
      RaiseWarning("second");
    }
    RaiseWarning("third");
  }
  // Both handlers are gone here, so this message reaches neither vector.
  RaiseWarning("after both");

  EXPECT_EQ(outer, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(inner, (std::vector<std::string>{"second"}));
}

TEST(WarningHook, AnEmptyHandlerSilencesAnOuterOne) {
  std::vector<std::string> outer;
  ScopedWarningHandler installOuter(RecordInto(outer));
  {
    ScopedWarningHandler silence{WarningHandler{}};
    EXPECT_NO_THROW(RaiseWarning("hidden"));
  }
  RaiseWarning("seen");
  EXPECT_EQ(outer, (std::vector<std::string>{"seen"}));
}

}  // namespace
