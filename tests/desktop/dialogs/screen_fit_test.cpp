/*
 * Tests FitToArea, which takes a window and a free screen area. A window that already fits keeps
 * its size, place and children untouched. One that does not is brought within the area, and when
 * its content cannot shrink far enough the content is moved into a QScrollArea; controls at fixed
 * places keep their geometry, visibility and Tab order inside the scrolled widget. For a main
 * window the central widget itself is what gets scrolled.
 */
#include "dialogs/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A free area smaller than the windows below, as a 1600 x 1000 screen at a scale of 2 leaves.
const QRect kSmallArea(0, 0, 800, 470);
// The 792 x 573 window placed at 100,50 ends at 892,623, well inside this area.
const QRect kLargeArea(0, 0, 1600, 1000);

// A window of fixed size whose controls sit at fixed places, the last one near its bottom.
struct PlacedWindow {
  QWidget window;
  QPushButton* first = new QPushButton(QStringLiteral("First"), &window);
  QLabel* hidden = new QLabel(QStringLiteral("Hidden"), &window);
  QPushButton* last = new QPushButton(QStringLiteral("Last"), &window);
  QPushButton* middle = new QPushButton(QStringLiteral("Middle"), &window);
  PlacedWindow() {
    // 573 is taller than the small area's 470 while 792 is narrower than its 800, so only the
    // height forces scrolling.
    window.setFixedSize(792, 573);
    first->setGeometry(28, 20, 160, 37);
    hidden->setGeometry(28, 80, 160, 20);
    hidden->hide();
    // Its bottom edge at 524 + 37 = 561 lies below 470, so it can only be reached by scrolling.
    last->setGeometry(600, 524, 160, 37);
    middle->setGeometry(300, 300, 160, 37);
    // A Tab order other than the order of creation.
    QWidget::setTabOrder(first, middle);
    QWidget::setTabOrder(middle, last);
  }
};

// The next widget that Tab could give the focus to.
QWidget* NextToFocus(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (next != widget && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
  return next;
}

QScrollArea* ScrollAreaOf(const QWidget& window) { return window.findChild<QScrollArea*>(); }

bool Within(const QWidget& window, const QRect& area) {
  // Position and size of the window itself, with no frame counted.
  return area.contains(QRect(window.pos(), window.size()));
}

TEST(ScreenFit, AWindowThatFitsIsLeftAsItIs) {
  PlacedWindow placed;
  placed.window.move(100, 50);
  FitToArea(placed.window, kLargeArea);
  EXPECT_EQ(placed.window.size(), QSize(792, 573));
  EXPECT_EQ(placed.window.pos(), QPoint(100, 50));
  EXPECT_EQ(ScrollAreaOf(placed.window), nullptr);
  // The last button is still a direct child, showing nothing was moved into a scroll area.
  EXPECT_EQ(placed.last->parentWidget(), &placed.window);
}

TEST(ScreenFit, FixedPlacesAreScrolledUnchangedAndKeepTheirTabOrderAndVisibility) {
  PlacedWindow placed;
  FitToArea(placed.window, kSmallArea);
  EXPECT_TRUE(Within(placed.window, kSmallArea));
  EXPECT_LE(placed.window.height(), 470);
  QScrollArea* area = ScrollAreaOf(placed.window);
  ASSERT_NE(area, nullptr);
  // The scrolled widget keeps the window's full fixed size, so the fixed places inside it still
  // fit.
  EXPECT_EQ(area->widget()->size(), QSize(792, 573));
  EXPECT_EQ(placed.last->parentWidget(), area->widget());
  EXPECT_EQ(placed.last->geometry(), QRect(600, 524, 160, 37));
  EXPECT_TRUE(placed.hidden->isHidden());
  EXPECT_FALSE(placed.last->isHidden());
  EXPECT_EQ(NextToFocus(placed.first), placed.middle);
  EXPECT_EQ(NextToFocus(placed.middle), placed.last);

  placed.window.show();
  // Scrolling the last button into view and mapping its corner to the window checks it lies fully
  // inside the visible window.
  area->ensureWidgetVisible(placed.last);
  const QPoint shown = placed.last->mapTo(&placed.window, QPoint(0, 0));
  EXPECT_TRUE(placed.window.rect().contains(QRect(shown, placed.last->size())))
      << "the last control can be scrolled into view";
}

TEST(ScreenFit, LaidOutContentShrinksFirstAndScrollsBelowItsLeastSize) {
  // A body of 300 lets the 720-high window shrink under 470 without scrolling; one of 600 cannot,
  // so only it gets a scroll area.
  for (const int least : {300, 600}) {
    SCOPED_TRACE(least);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* body = new QLabel(QStringLiteral("Body"));
    body->setMinimumHeight(least);
    layout->addWidget(body);
    auto* button = new QPushButton(QStringLiteral("Close"));
    layout->addWidget(button);
    window.resize(1000, 720);
    FitToArea(window, kSmallArea);
    EXPECT_TRUE(Within(window, kSmallArea));
    EXPECT_EQ(ScrollAreaOf(window) != nullptr, least > 470);
    // Wrapped or not, the button stays inside the window.
    EXPECT_TRUE(window.isAncestorOf(button));
  }
}

TEST(ScreenFit, AMainWindowScrollsItsCentralWidgetUnderItsMenuBar) {
  QMainWindow window;
  auto* client = new QWidget;
  client->setFixedSize(792, 554);
  window.setCentralWidget(client);
  // The fixed size constraint keeps the window as tall as its layout needs, which with the
  // 554-high client is more than the area's 470.
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  window.adjustSize();
  FitToArea(window, kSmallArea);
  EXPECT_TRUE(Within(window, kSmallArea));
  QScrollArea* area = qobject_cast<QScrollArea*>(window.centralWidget());
  ASSERT_NE(area, nullptr);
  // The client is moved into the scroll area that replaces the central widget, not copied.
  EXPECT_EQ(area->widget(), client);
}

}  // namespace
