#pragma once
// A numeric field takes a typed comma as the decimal point (desktop_models/number_entry.h): the
// key reaches the field as a point, so the field shows what will be read and no check refuses it.

#include <QStyledItemDelegate>

class QWidget;

// From now on, until the field goes.
void TakeCommaAsPoint(QWidget* field);

// For a table's numeric columns: each cell's editor takes a typed comma as the point.
class NumberCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
};
