#pragma once
// A captioned group of exclusive radio buttons read by the index of the checked one.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;
  int ItemCount() const;

 signals:
  // An item became the checked one, by the user or by SetItemIndex.
  void itemChosen(int index);

 private:
  QButtonGroup* buttons_;
};
