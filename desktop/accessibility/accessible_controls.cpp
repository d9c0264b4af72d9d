/*
 * Gives each control of a window an accessible name and description whenever the window shows. A
 * filter on the application catches each window's Show event and runs DescribeControls. A name
 * comes from a buddy label, a row label, a group title, a placeholder, a tooltip or the window
 * title; a description comes from the tooltip, the status tip, or the group and name. Marks in
 * widget properties let a later show update texts set here while keeping texts the window set
 * itself.
 */
#include "accessibility/accessible_controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Marks the texts set here, so a caption that changed since (Compute becoming Continue) is
// followed the next time the window shows, while texts a window set itself are left alone.
constexpr char kNamedHere[] = "quenlockNamedHere";
constexpr char kDescribedHere[] = "quenlockDescribedHere";

// These are the widget kinds that get a name here; any other widget is skipped.
bool IsControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget);
}

// The parts of a composite control (a combo box's editor, a table's corner button) speak
// through the control itself.
bool IsPartOfAnotherControl(const QWidget* widget, const QWidget* window) {
  for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
       up = up->parentWidget())
    if (IsControl(up)) return true;
  return false;
}

QString BuddyLabelText(const QWidget* widget, const QWidget* window) {
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy() == widget) return label->text();
  return {};
}

// The label in the same row of the layout, left of the control: a form row or a grid row.
QString RowLabelText(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  if (parent == nullptr) return {};
  if (auto* form = qobject_cast<QFormLayout*>(parent->layout())) {
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(widget))))
      return label->text();
  }
  if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
    const int index = grid->indexOf(widget);
    if (index < 0) return {};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Scans leftward from the control's column and takes the nearest label in its row, passing
    // over empty cells and other widgets.
    for (int left = column - 1; left >= 0; --left) {
      QLayoutItem* item = grid->itemAtPosition(row, left);
      if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
        return label->text();
    }
  }
  return {};
}

QString GroupTitle(const QWidget* widget, const QWidget* window) {
  for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
       up = up->parentWidget())
    if (auto* group = qobject_cast<const QGroupBox*>(up)) return group->title();
  return {};
}

// Each text is compared after SpokenCaption, so a caption of only ampersands or dots counts as
// empty; the spoken form is what is returned.
QString FirstNonEmpty(std::initializer_list<QString> texts) {
  for (const QString& text : texts)
    if (!SpokenCaption(text).isEmpty()) return SpokenCaption(text);
  return {};
}

// A button with a caption needs no name of its own: Qt reads the caption as it stands.
QString NameFor(const QWidget* widget, const QWidget* window) {
  // An empty name here makes Refresh leave the button's name alone. A button without a caption
  // falls back to its tooltip.
  if (auto* button = qobject_cast<const QAbstractButton*>(widget))
    return button->text().isEmpty() ? SpokenCaption(button->toolTip()) : QString();
  const auto* edit = qobject_cast<const QLineEdit*>(widget);
  return FirstNonEmpty({BuddyLabelText(widget, window), RowLabelText(widget),
                        GroupTitle(widget, window), edit ? edit->placeholderText() : QString(),
                        widget->toolTip(), widget->windowTitle()});
}

QString SpokenName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  // The name as assistive technology reads it, falling back to accessibleName when the widget has
  // no accessible interface.
  return accessible != nullptr ? accessible->text(QAccessible::Name) : widget->accessibleName();
}

// Set where empty, and again where the text set here last time no longer fits.
void Refresh(QWidget* widget, const char* mark, const QString& current, const QString& wanted,
             void (QWidget::*set)(const QString&)) {
  // E.g. a name set here as Compute that is now wanted as Continue matches its mark, so it is
  // replaced. A non-empty name the window set itself does not match the mark, so it is kept.
  const bool setHere = widget->property(mark).toString() == current;
  if (wanted.isEmpty() || !(current.isEmpty() || setHere) || current == wanted) return;
  (widget->*set)(wanted);
  widget->setProperty(mark, wanted);
}

class ShowWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* widget = qobject_cast<QWidget*>(watched);
      // Only windows are described, and they are described again on each show.
      if (widget != nullptr && widget->isWindow()) DescribeControls(widget);
    }
    return false;
  }
};

}  // namespace

QString SpokenCaption(const QString& caption) {
  QString spoken = caption;
  // A doubled && is a literal ampersand, parked as \x01 while the single mnemonic ampersands are
  // removed. E.g. Save &As... becomes Save As once the trailing dots go.
  spoken.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QChar('&'));
  spoken.replace(QChar('\x01'), QChar('&'));
  spoken = spoken.simplified();
  while (spoken.endsWith(QChar('.')) || spoken.endsWith(QChar(':'))) spoken.chop(1);
  return spoken.trimmed();
}

void DescribeControls(QWidget* window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!IsControl(widget) || IsPartOfAnotherControl(widget, window)) continue;
    const QString name = NameFor(widget, window);
    Refresh(widget, kNamedHere, widget->accessibleName(), name, &QWidget::setAccessibleName);
    // The name is read back after it is set, so the description uses what will actually be spoken.
    const QString spokenName = SpokenName(widget);
    const QString group = SpokenCaption(GroupTitle(widget, window));
    // E.g. a check box named Verbose in the group Options is described as Options: Verbose; a
    // control that is named by its group title is not doubled.
    const QString inGroup = group.isEmpty() || group == spokenName
                                ? spokenName
                                : group + QStringLiteral(": ") + spokenName;
    const QString description = FirstNonEmpty({widget->toolTip(), widget->statusTip(), inGroup});
    Refresh(widget, kDescribedHere, widget->accessibleDescription(), description,
            &QWidget::setAccessibleDescription);
  }
}

void DescribeControlsOfEveryWindow(QApplication& application) {
  // The watcher is owned by the application, and a filter on the application sees the events of
  // every object.
  application.installEventFilter(new ShowWatcher(&application));
}

void Describe(QWidget* widget, const QString& name, const QString& description) {
  // These are set without the marks, so later shows treat them as the window's own texts and keep
  // them.
  widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

void DescribeButton(QAbstractButton* button, const char* description) {
  button->setAccessibleDescription(QString::fromLatin1(description));
}
