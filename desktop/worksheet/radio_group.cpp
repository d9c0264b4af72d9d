/*
 * Radio buttons in a box, each registered in a button group under its position in the list, so an
 * index addresses its button directly.
 */
#include "worksheet/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  for (int index = 0; index < items.size(); ++index) {
    auto* button = new QRadioButton(items[index], this);
    buttons_->addButton(button, index);
    layout->addWidget(button);
  }
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    // idToggled also fires for the button being unchecked; only the newly checked one is reported.
    if (checked) emit itemChosen(index);
  });
}

void RadioGroup::SetItemIndex(int index) {
  // An index with no button leaves the choice unchanged.
  if (auto* button = buttons_->button(index)) button->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroup::ItemCount() const { return static_cast<int>(buttons_->buttons().size()); }
