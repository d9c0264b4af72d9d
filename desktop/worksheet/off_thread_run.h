#pragma once
// Runs the analysis on a worker thread while the window goes on painting. The user's input waits
// meanwhile; once the run has taken kProgressDelay, a modal progress window with Cancel appears
// (through the dialogs interface). Warnings the run raises show as the usual warning boxes, on
// the GUI thread and in the order raised, the worker waiting for each OK. Work that needs the
// windows (a form, the saved-inputs file) is handed to the GUI thread the same way. The worker
// has always ended and been joined when Run returns.

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

#include "probability/run_context.h"

class Dialogs;
class QTimer;
class QWidget;

class OffThreadRun {
 public:
  // Long enough that an ordinary case is done before any window flashes up.
  static constexpr std::chrono::milliseconds kProgressDelay{500};

  // parent owns the warning boxes and the progress window, which shows progressText once the run
  // has taken progressDelay.
  OffThreadRun(Dialogs& dialogs, QWidget* parent, QString progressText,
               std::chrono::milliseconds progressDelay = kProgressDelay);

  // Runs work on a new thread with a context whose warnings and cancellation are the ones above,
  // and returns when it has ended: false when the user cancelled it (work raised ERunCancelled);
  // anything else work raises is raised again here.
  bool Run(const std::function<void(const RunContext&)>& work);

  // For work: runs fn on the GUI thread and waits for it; what fn raises is raised in the worker.
  // The progress window's delay does not count the time fn takes.
  void OnGuiThread(const std::function<void()>& fn);

 private:
  Dialogs& dialogs_;
  QWidget* parent_;
  QString progressText_;
  std::chrono::milliseconds progressDelay_;
  QObject guiThread_;              // where calls from the worker are delivered
  QTimer* progressDue_ = nullptr;  // set while Run runs
  bool progressShown_ = false;
};
