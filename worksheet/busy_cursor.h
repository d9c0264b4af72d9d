#pragma once
// The analysis can take seconds for a case far outside the control sample, and the window cannot
// repaint meanwhile; the wait cursor says the program is working, not stuck.

#include <QApplication>

class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

  // A message box raised while busy shows the ordinary cursor, then the wait cursor returns.
  template <typename ShowBox>
  void Interrupt(ShowBox&& showBox) {
    QApplication::restoreOverrideCursor();
    showBox();
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
};
