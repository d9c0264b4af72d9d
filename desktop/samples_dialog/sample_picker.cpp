/*
 * Shows control samples in a filterable tree and reports the user's pick. SetSamples rebuilds the
 * rows, each carrying its index into samples_ under kIndexRole. ApplyFilter then hides the rows
 * that fail SampleMatches and keeps a visible row current. Current reads the sample back through
 * that stored index. currentChanged is emitted after every rebuild and every filter pass; chosen
 * is emitted on activation, or on Enter in the filter when a row is current.
 */
#include "samples_dialog/sample_picker.h"

#include "analysis/program_identity.h"
#include "samples/sample_rules.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// kColumnCount follows the last column, so it equals the number of columns.
enum Column { kName, kN, kSource, kUpdated, kColumnCount };
// Where an item keeps its place in samples_.
constexpr int kIndexRole = Qt::UserRole;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Drops carriage returns and turns each line feed into a space, so "a\r\nb" becomes "a b".
QString OneLine(const std::string& text) {
  return Text(text).replace(QChar('\r'), QString()).replace(QChar('\n'), QChar(' '));
}

}  // namespace

QString LocalTimeText(const std::string& storeTime) {
  const QDateTime time = QDateTime::fromString(Text(storeTime), Qt::ISODate);
  if (!time.isValid()) return Text(storeTime);
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

bool SampleMatches(const ControlSample& sample, const QString& filter) {
  // An empty filter matches every sample. Notes are never searched.
  if (filter.isEmpty()) return true;
  for (const std::string* field : {&sample.name, &sample.labelX, &sample.labelY, &sample.source}) {
    if (Text(*field).contains(filter, Qt::CaseInsensitive)) return true;
  }
  return false;
}

SamplePicker::SamplePicker(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  filterBox = new QLineEdit(this);
  filterBox->setObjectName(QStringLiteral("filterBox"));
  filterBox->setPlaceholderText(QStringLiteral("Filter by name, labels or source"));
  filterBox->setClearButtonEnabled(true);
  list = new QTreeWidget(this);
  list->setObjectName(QStringLiteral("sampleList"));
  list->setAccessibleName(QStringLiteral("Samples"));
  list->setAccessibleDescription(QStringLiteral("The control samples in the library"));
  list->setColumnCount(kColumnCount);
  list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("n"), QStringLiteral("Source"),
                         QStringLiteral("Updated")});
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(kSource, QHeaderView::Stretch);
  layout->addWidget(filterBox);
  layout->addWidget(list);
  setFocusProxy(filterBox);

  connect(filterBox, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(list, &QTreeWidget::currentItemChanged, this, [this] { emit currentChanged(); });
  connect(list, &QTreeWidget::itemActivated, this, [this] { emit chosen(); });
  // The filter narrows the list to the sample wanted; Enter there takes it, as Enter in the list.
  connect(filterBox, &QLineEdit::returnPressed, this, [this] {
    if (Current()) emit chosen();
  });
}

void SamplePicker::SetSamples(std::vector<ControlSample> samples) {
  // Taken before samples_ is replaced, since Current reads the old indices.
  const auto current = Current();
  samples_ = std::move(samples);
  list->clear();
  for (std::size_t k = 0; k < samples_.size(); ++k) {
    const ControlSample& sample = samples_[k];
    auto* item = new QTreeWidgetItem(list, {Text(sample.name), Text(sample.stats[kFieldN - 1]),
                                            OneLine(sample.source), LocalTimeText(sample.updated)});
    // The index is stored on column kName only, and that is where Current and ApplyFilter read it.
    item->setData(kName, kIndexRole, static_cast<int>(k));
    item->setToolTip(kSource, Text(sample.source));
  }
  for (int column = 0; column < kColumnCount; ++column) {
    // Source stretches to fill the width (set in the constructor), so it is not sized to its
    // contents.
    if (column != kSource) list->resizeColumnToContents(column);
  }
  // After clear there is no current row, so ApplyFilter picks the first visible one. SelectByName
  // then restores the previous sample if it is still listed and visible.
  ApplyFilter();
  if (current) SelectByName(Text(current->name));
  emit currentChanged();
}

void SamplePicker::SelectByName(const QString& name) {
  // The library's own comparison: a broader one could take another sample for this one.
  const std::string key = NameKey(name.toStdString());
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    // Hidden rows are skipped, so a filtered-out sample is never made current. The first visible
    // row with a matching NameKey wins.
    if (NameKey(item->text(kName).toStdString()) == key && !item->isHidden()) {
      list->setCurrentItem(item);
      return;
    }
  }
}

std::optional<ControlSample> SamplePicker::Current() const {
  const QTreeWidgetItem* item = list->currentItem();
  // A current row hidden by the filter counts as no selection.
  if (item == nullptr || item->isHidden()) return std::nullopt;
  // at() checks the stored index against the current samples_.
  return samples_.at(static_cast<std::size_t>(item->data(kName, kIndexRole).toInt()));
}

void SamplePicker::ApplyFilter() {
  // Spaces around the filter text are ignored.
  const QString filter = filterBox->text().trimmed();
  QTreeWidgetItem* firstShown = nullptr;
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    const auto index = static_cast<std::size_t>(item->data(kName, kIndexRole).toInt());
    item->setHidden(!SampleMatches(samples_.at(index), filter));
    if (!item->isHidden() && firstShown == nullptr) firstShown = item;
  }
  // A hidden current item would leave Use acting on a sample the user cannot see.
  if (list->currentItem() == nullptr || list->currentItem()->isHidden())
    list->setCurrentItem(firstShown);
  emit currentChanged();
}
