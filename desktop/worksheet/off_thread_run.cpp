#include "worksheet/off_thread_run.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <thread>

#include "dialogs/dialogs.h"

namespace {

// Why the run's event loop returned.
constexpr int kWorkEnded = 0;
constexpr int kProgressDue = 1;

// The wait cursor while nothing else says the program is busy; a box or the progress window
// brings back the ordinary cursor.
class WaitCursor {
 public:
  WaitCursor() { Set(); }
  ~WaitCursor() { Release(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  void Set() {
    if (!set_) QApplication::setOverrideCursor(Qt::WaitCursor);
    set_ = true;
  }
  void Release() {
    if (set_) QApplication::restoreOverrideCursor();
    set_ = false;
  }

 private:
  bool set_ = false;
};

}  // namespace

OffThreadRun::OffThreadRun(Dialogs& dialogs, QWidget* parent, QString progressText,
                           std::chrono::milliseconds progressDelay)
    : dialogs_(dialogs),
      parent_(parent),
      progressText_(std::move(progressText)),
      progressDelay_(progressDelay) {}

bool OffThreadRun::Run(const std::function<void(const RunContext&)>& work) {
  CancelRequest cancel;
  const RunContext context{
      [this](const std::string& warning) {
        OnGuiThread([&] { dialogs_.ShowWarning(parent_, QString::fromStdString(warning)); });
      },
      &cancel};

  QEventLoop loop;
  QTimer progressDue;
  progressDue.setSingleShot(true);
  progressDue.setInterval(progressDelay_);
  QObject::connect(&progressDue, &QTimer::timeout, &loop, [&loop] { loop.exit(kProgressDue); });
  progressDue_ = &progressDue;
  progressShown_ = false;
  WaitCursor cursor;
  std::unique_ptr<ProgressWindow> progress;

  // The worker's wake-up alone cannot say the work has ended: the timer's exit, handled in the
  // same pass, overwrites its exit code, and event processing outside the loop (a modal progress
  // window's) consumes it. The flag, set before the wake-up and read before every wait, can.
  std::atomic<bool> workEnded = false;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work(context);
    } catch (...) {
      failure = std::current_exception();
    }
    workEnded.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.exit(kWorkEnded); }, Qt::QueuedConnection);
  });
  progressDue.start();
  while (!workEnded.load(std::memory_order_acquire)) {
    // Until the progress window shows, the user's clicks and keys wait, so nothing in the window
    // can start a second run; the window still repaints.
    const int why =
        loop.exec(progress ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // Any other code means the application is quitting, when every loop returns at once: the
    // work is waited for below rather than in a loop that would spin.
    if (why != kWorkEnded && why != kProgressDue) break;
    if (why == kWorkEnded || progress || workEnded.load(std::memory_order_acquire)) continue;
    cursor.Release();
    progressShown_ = true;
    progress = dialogs_.ShowProgress(parent_, progressText_, [&cancel] { cancel.Request(); });
  }
  worker.join();
  progressDue_ = nullptr;

  if (!failure) return true;
  try {
    std::rethrow_exception(failure);
  } catch (const ERunCancelled&) {
    return false;
  }
}

void OffThreadRun::OnGuiThread(const std::function<void()>& fn) {
  std::promise<void> done;
  QMetaObject::invokeMethod(
      &guiThread_,
      [&] {
        progressDue_->stop();
        const bool waitCursor = QApplication::overrideCursor() != nullptr;
        if (waitCursor) QApplication::restoreOverrideCursor();
        try {
          fn();
          done.set_value();
        } catch (...) {
          done.set_exception(std::current_exception());
        }
        if (waitCursor) QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!progressShown_) progressDue_->start();
      },
      Qt::QueuedConnection);
  done.get_future().get();
}
