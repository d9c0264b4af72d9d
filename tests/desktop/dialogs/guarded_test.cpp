/*
 * Checks that RunGuarded runs a handler, catches whatever it throws so nothing leaves the call,
 * and shows one error box through the given dialogs: the message of a standard exception, or a
 * fixed text for any other thrown value.
 */
#include "dialogs/guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/scripted_dialogs.h"

namespace {

TEST(RunGuarded, ShowsWhatEscapesTheHandlerAndGoesOn) {
  struct Row {
    std::function<void()> body;
    std::vector<QString> errors;
    const char* source;
  };
  const std::vector<Row> rows = {
      {[] {}, {}, "a handler that succeeds shows nothing"},
      {[] { throw std::invalid_argument("Bad argument"); },
       {"Bad argument"},
       "a standard exception shows its message"},
      {[] { throw 42; }, {"An unknown error occurred"}, "anything else still shows a box"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    // A fresh recorder for each row, so each row's error boxes are counted on their own.
    ScriptedDialogs dialogs;
    EXPECT_NO_THROW(RunGuarded(dialogs, nullptr, row.body));
    EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::Error), row.errors);
  }
}

}  // namespace
