/*
 * Installs an event filter that swallows a key press typed as the decimal comma and sends the
 * field a period press in its place, keeping modifiers and auto-repeat; NumberCellDelegate does
 * this for each table editor it creates.
 */
#include "number_keys/decimal_comma.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include "desktop_models/number_entry.h"

namespace {

class CommaAsPoint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text() != QString(QChar(kDecimalComma))) return false;
    // The point's own press goes through the field's checks as if typed.
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers(),
                    QString(QChar(NumberCharacter(kDecimalComma))), key->isAutoRepeat());
    QCoreApplication::sendEvent(watched, &point);
    // Returning true drops the comma's own press, so the field sees only the substitute.
    return true;
  }
};

}  // namespace

// Parented to the field, the filter is deleted along with it.
void TakeCommaAsPoint(QWidget* field) { field->installEventFilter(new CommaAsPoint(field)); }

QWidget* NumberCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (editor) TakeCommaAsPoint(editor);
  return editor;
}
