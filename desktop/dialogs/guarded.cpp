/*
 * Runs the body; a std::exception becomes an error box with its what() text, and anything else
 * becomes a box with a fixed message.
 */
#include "dialogs/guarded.h"

#include <QString>
#include <exception>

#include "dialogs/dialogs.h"

void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    dialogs.ShowError(parent, QString::fromStdString(error.what()));
  } catch (...) {
    dialogs.ShowError(parent, QStringLiteral("An unknown error occurred"));
  }
}
