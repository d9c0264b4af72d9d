// The run off the GUI thread, with stand-in work: where each part runs, the order of warnings,
// the progress window and its Cancel, and errors passed back.

#include "worksheet/off_thread_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

#include "support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

// Work that goes on until cancelled, as a search far out would, looking at the request as often
// as the searches do.
void UntilCancelled(const RunContext& context) {
  for (;;) {
    context.StopIfCancelled();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

class OffThreadRunTest : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  QWidget window;
  OffThreadRun run{dialogs, &window, QStringLiteral("Working...")};
};

TEST_F(OffThreadRunTest, WorkRunsOffTheGuiThreadAndItsGuiCallsOnIt) {
  QThread* workThread = nullptr;
  QThread* guiCallThread = nullptr;
  EXPECT_TRUE(run.Run([&](const RunContext&) {
    workThread = QThread::currentThread();
    run.OnGuiThread([&] { guiCallThread = QThread::currentThread(); });
  }));
  EXPECT_NE(workThread, qApp->thread());
  EXPECT_EQ(guiCallThread, qApp->thread());
  EXPECT_TRUE(dialogs.Events().empty()) << "a short run shows no progress window";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OffThreadRunTest, WarningsShowInOrderWhileTheWorkWaits) {
  std::vector<std::string> order;
  EXPECT_TRUE(run.Run([&](const RunContext& context) {
    context.Warn("Too many steps");
    order.push_back("between");
    context.Warn("second");
  }));
  EXPECT_EQ(dialogs.Texts(Kind::Warning), (std::vector<QString>{"Too many steps", "second"}));
  EXPECT_EQ(order, std::vector<std::string>{"between"});
}

TEST_F(OffThreadRunTest, TheWindowRepaintsWhileTheWorkRuns) {
  std::atomic<bool> painted = false;
  window.show();
  EXPECT_TRUE(run.Run([&](const RunContext&) {
    // The GUI thread is free: a queued call gets through while this thread waits for it.
    QMetaObject::invokeMethod(&window, [&] {
      window.repaint();
      painted = true;
    });
    while (!painted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }));
  EXPECT_TRUE(painted);
}

TEST_F(OffThreadRunTest, ALongRunShowsProgressAndCancelStopsIt) {
  dialogs.PressCancelOnProgress();
  EXPECT_FALSE(run.Run(UntilCancelled));
  ASSERT_EQ(dialogs.Events().size(), 2u);
  EXPECT_EQ(dialogs.Events()[0].kind, Kind::Progress);
  EXPECT_EQ(dialogs.Events()[0].text, "Working...");
  EXPECT_EQ(dialogs.Events()[1].kind, Kind::ProgressClosed);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OffThreadRunTest, TimeInGuiCallsDoesNotCountTowardsTheProgressWindow) {
  EXPECT_TRUE(run.Run([&](const RunContext&) {
    run.OnGuiThread([] { QThread::msleep(2 * OffThreadRun::kProgressDelay.count()); });
  }));
  EXPECT_TRUE(dialogs.Events().empty());
}

// The work ends exactly as the progress window falls due. A call queued on the GUI thread holds it
// until the work has ended and posted its wake-up, and until the progress timer is due: the next
// pass of the event loop then handles the wake-up and the timer together, in that order (posted
// events come before timers). Or the wake-up is handled while the progress window opens. Either
// once left the run waiting for ever; runs are repeated so that a regression fails at once.
class WorkEndingAsProgressFallsDue : public OffThreadRunTest {
 protected:
  static constexpr int kRepetitions = 40;
  // Short, so that the runs are quick, but long enough that the run's event loop starts before
  // the timer is due, so that the timer waits for the pass after the held call.
  static constexpr std::chrono::milliseconds kProgressDelay{50};
  // Past the timer, and far longer than the worker takes from the work's end to posting its
  // wake-up (microseconds).
  static constexpr unsigned long kHoldMs = 2 * kProgressDelay.count();

  // The work of one run, and the call that holds the GUI thread until it has ended.
  struct Handshake {
    std::latch workMayEnd{1};
    std::latch workEnded{1};

    void Work() {
      workMayEnd.wait();
      workEnded.count_down();
    }
    void HoldGuiThreadUntilWorkEnded() {
      workMayEnd.count_down();
      workEnded.wait();
      QThread::msleep(kHoldMs);
    }
  };
};

TEST_F(WorkEndingAsProgressFallsDue, RunReturnsWithoutTheProgressWindow) {
  for (int k = 0; k < kRepetitions; ++k) {
    SCOPED_TRACE(k);
    OffThreadRun soon{dialogs, &window, QStringLiteral("Working..."), kProgressDelay};
    Handshake handshake;
    QMetaObject::invokeMethod(
        &window, [&] { handshake.HoldGuiThreadUntilWorkEnded(); }, Qt::QueuedConnection);
    EXPECT_TRUE(soon.Run([&](const RunContext&) { handshake.Work(); }));
  }
  EXPECT_EQ(dialogs.Count(Kind::Progress), dialogs.Count(Kind::ProgressClosed));
}

TEST_F(WorkEndingAsProgressFallsDue, RunReturnsWhenTheWindowOpeningHandlesTheWakeUp) {
  for (int k = 0; k < kRepetitions; ++k) {
    SCOPED_TRACE(k);
    OffThreadRun soon{dialogs, &window, QStringLiteral("Working..."), kProgressDelay};
    Handshake handshake;
    // As a modal progress window handles events while it opens.
    dialogs.WhileProgressShows([&] {
      handshake.HoldGuiThreadUntilWorkEnded();
      QCoreApplication::processEvents();
    });
    EXPECT_TRUE(soon.Run([&](const RunContext&) { handshake.Work(); }));
  }
  EXPECT_EQ(dialogs.Count(Kind::Progress), kRepetitions);
  EXPECT_EQ(dialogs.Count(Kind::ProgressClosed), kRepetitions);
}

TEST_F(OffThreadRunTest, ErrorsOfTheWorkAndOfGuiCallsComeBack) {
  EXPECT_THROW(run.Run([](const RunContext&) { throw std::runtime_error("in the work"); }),
               std::runtime_error);
  EXPECT_THROW(run.Run([&](const RunContext&) {
    run.OnGuiThread([] { throw std::invalid_argument("in a GUI call"); });
  }),
               std::invalid_argument);
}

}  // namespace
