#include "dialogs/screen_fit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The room the window system's frame takes around the client area. Before the window is first
// shown its frame is not known yet; a title bar's height is kept free for it then.
QSize FrameExtent(const QWidget& window) {
  const QSize known = window.frameGeometry().size() - window.size();
  if (!known.isEmpty()) return known;
  return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)};
}

QSize LeastSize(const QWidget& window) {
  return window.minimumSize().expandedTo(window.minimumSizeHint());
}

bool Fits(QSize size, QSize room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// The widgets that take the keyboard focus, in their Tab order. Moving a widget to another parent
// puts it at the end of the focus chain, so the order is noted before and set again after.
QList<QPointer<QWidget>> TabOrder(QWidget& window) {
  QList<QPointer<QWidget>> order;
  for (QWidget* next = window.nextInFocusChain(); next != &window && order.size() < 10000;
       next = next->nextInFocusChain()) {
    if (next->focusPolicy() != Qt::NoFocus && window.isAncestorOf(next)) order.append(next);
  }
  return order;
}

void RestoreTabOrder(const QList<QPointer<QWidget>>& order) {
  for (qsizetype k = 1; k < order.size(); ++k) {
    if (order[k - 1] && order[k]) QWidget::setTabOrder(order[k - 1], order[k]);
  }
}

QScrollArea* MakeScrollArea(QWidget* content, bool resizable) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);  // Tab goes through the controls, not the frame around them
  area->setWidgetResizable(resizable);
  area->setWidget(content);
  return area;
}

void PutInLayout(QWidget& window, QScrollArea* area) {
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
}

// The children keep their places and sizes in a content widget of the window's size.
void ScrollPlacedChildren(QWidget& window) {
  auto* content = new QWidget;
  content->setFixedSize(window.size());
  for (QObject* child : window.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    const bool shown = !widget->isHidden();
    widget->setParent(content);
    widget->setVisible(shown);
  }
  window.setMinimumSize(0, 0);
  window.setMaximumSize(window.size());
  PutInLayout(window, MakeScrollArea(content, false));
}

// The window's layout moves to a content widget that grows with the scroll area down to the
// layout's least size.
void ScrollLaidOutContent(QWidget& window) {
  auto* content = new QWidget;
  content->setLayout(window.layout());
  window.setMinimumSize(0, 0);
  PutInLayout(window, MakeScrollArea(content, true));
}

void ScrollCentralWidget(QMainWindow& window) {
  if (window.layout()) window.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  window.setMinimumSize(0, 0);
  window.setCentralWidget(MakeScrollArea(window.takeCentralWidget(), true));
}

void ScrollContent(QWidget& window) {
  const QList<QPointer<QWidget>> order = TabOrder(window);
  if (auto* main = qobject_cast<QMainWindow*>(&window))
    ScrollCentralWidget(*main);
  else if (window.layout())
    ScrollLaidOutContent(window);
  else
    ScrollPlacedChildren(window);
  RestoreTabOrder(order);
}

}  // namespace

void FitToScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) FitToArea(window, screen->availableGeometry());
}

void FitToArea(QWidget& window, const QRect& available) {
  const QSize room = available.size() - FrameExtent(window);
  if (Fits(window.size(), room)) return;
  if (!Fits(LeastSize(window), room)) ScrollContent(window);
  window.resize(window.size().boundedTo(room));
  // A window's position is that of its frame.
  const QSize spare = room - window.size();
  window.move(available.topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
}
