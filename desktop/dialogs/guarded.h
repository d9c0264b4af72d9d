#pragma once
// Qt must never see an exception leave an event handler. Each handler runs its body through
// RunGuarded, which shows anything thrown in the application's default error box and lets the
// program go on with the next event.

#include <functional>

class Dialogs;
class QWidget;

void RunGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& body);
