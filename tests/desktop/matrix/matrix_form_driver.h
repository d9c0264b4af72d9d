#pragma once
// Drives the modal matrix form from inside its own event loop: the actions run once the form is
// open, and a form they leave open is closed afterwards so that the test never blocks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "matrix/matrix_cell.h"

inline QDialog* OpenMatrixForm() {
  if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) return modal;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("SqMatFrm") && widget->isVisible())
      return qobject_cast<QDialog*>(widget);
  }
  return nullptr;
}

// Returns whether the actions left the form open.
inline bool DriveMatrixForm(const std::function<void(QDialog&)>& actions,
                            const std::function<void()>& open) {
  // Compute opens the form once its worker thread hands the matrix step back to the GUI
  // thread, so the form may take a few turns of the event loop to appear.
  constexpr int kLooks = 500;
  constexpr int kLookIntervalMs = 10;
  bool ran = false;
  bool leftOpen = false;
  int looks = 0;
  const QObject lookout;  // takes any look still pending with it when this returns
  std::function<void()> look = [&] {
    QDialog* form = OpenMatrixForm();
    if (!form && ++looks < kLooks) {
      QTimer::singleShot(kLookIntervalMs, &lookout, look);
      return;
    }
    if (!form) {
      ADD_FAILURE() << "The matrix form did not open";
      return;
    }
    ran = true;
    actions(*form);
    leftOpen = form->isVisible();
    if (leftOpen) form->done(QDialog::Rejected);
  };
  QTimer::singleShot(0, &lookout, look);
  open();
  EXPECT_TRUE(ran);
  return leftOpen;
}

inline MatrixCell* FindCell(QDialog& form, const char* name) {
  auto* cell = form.findChild<MatrixCell*>(QLatin1String(name));
  EXPECT_NE(cell, nullptr) << name;
  return cell;
}

inline void SetCell(QDialog& form, const char* name, const char* text) {
  if (MatrixCell* cell = FindCell(form, name)) cell->setText(QLatin1String(text));
}

inline void Press(QDialog& form, const char* buttonName) {
  auto* button = form.findChild<QPushButton*>(QLatin1String(buttonName));
  ASSERT_NE(button, nullptr) << buttonName;
  // A click takes the focus to the button in an active window; offscreen it must be given.
  button->setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(button, Qt::LeftButton);
}
