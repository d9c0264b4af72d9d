/*
 * Presents the controller's cases as a four-column table model, reading each cell from
 * CaseSeriesController::Entries() and writing edits back through SetCell. The row count is the
 * cases plus, while editable, one trailing blank row; a non-empty edit there turns it into a case
 * and a new blank row follows. Append, Remove and Clear wrap each controller change in the
 * matching begin and end notifications, so attached views see rows come and go. Scores that will
 * not read as numbers get a pale background and a tool tip.
 */
#include "case_series_window/case_entries_model.h"

#include <QBrush>
#include <QColor>
#include <QStringList>
#include <algorithm>

#include "desktop_models/case_series_controller.h"

namespace {

// Column positions; kColumnCount sizes the header names and the span that dataChanged covers.
enum Column { kId, kX, kY, kControls, kColumnCount };
// Keeps the public score columns, which the window uses to place its number delegate, in step with
// this order.
static_assert(CaseEntriesModel::kScoreColumns[0] == kX && CaseEntriesModel::kScoreColumns[1] == kY);

// A pale red under a score that will not read, dark enough text to stay legible on it.
const QColor kUnreadableBackground(255, 214, 214);

// Meant for ID, X and Y only: any column other than kId and kX reads Y, so callers keep kControls
// out.
const std::string& Cell(const CaseEntry& entry, int column) {
  if (column == kId) return entry.id;
  return column == kX ? entry.caseX : entry.caseY;
}

CaseColumn ColumnOf(int column) {
  if (column == kId) return CaseColumn::Id;
  return column == kX ? CaseColumn::X : CaseColumn::Y;
}

// What the Controls cell says: nothing for the window's own sample, the library sample a row
// names, or "own" for six statistics of its own (listed in the tool tip).
QString ControlsText(const CaseEntry& entry) {
  // No row controls, or empty ones, means the case uses the window's sample, and the cell stays
  // empty.
  if (!entry.rowControls || entry.rowControls->Empty()) return QString();
  if (!entry.rowControls->sample.empty()) return QString::fromStdString(entry.rowControls->sample);
  return QStringLiteral("own");
}

// Decided through ControlsText, so the tool tip and the cell always agree on which of the three
// cases a row is.
QString ControlsToolTip(const CaseEntry& entry) {
  if (ControlsText(entry).isEmpty())
    return QStringLiteral("Runs against the window's control sample.");
  QStringList stats;
  // Lists every statistic as its column name and value, for example "m 100", joined by commas
  // below.
  for (int k = 0; k < kControlColumnCount; ++k) {
    stats << QStringLiteral("%1 %2").arg(QString::fromLatin1(kControlColumns[k]),
                                         QString::fromStdString(entry.rowControls->stats[k]));
  }
  return entry.rowControls->sample.empty()
             ? QStringLiteral("Its own control sample: ") + stats.join(QStringLiteral(", "))
             : QStringLiteral("The library sample it names, not the window's.");
}

}  // namespace

CaseEntriesModel::CaseEntriesModel(CaseSeriesController& series, QObject* parent)
    : QAbstractTableModel(parent), series_(series) {}

// Counts only real cases; the blank row is not included.
int CaseEntriesModel::CaseRows() const { return static_cast<int>(series_.Entries().size()); }

int CaseEntriesModel::rowCount(const QModelIndex& parent) const {
  // A flat table: no index has children.
  if (parent.isValid()) return 0;
  // For example, 3 cases give 4 rows while editable and 3 while read-only.
  return CaseRows() + (editable_ ? 1 : 0);
}

int CaseEntriesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant CaseEntriesModel::data(const QModelIndex& index, int role) const {
  // The blank row sits at CaseRows() and has no entry, so it shows nothing.
  if (!index.isValid() || index.row() >= CaseRows()) return QVariant();
  const CaseEntry& entry = series_.Entries()[static_cast<std::size_t>(index.row())];
  // The Controls cell answers only display and tool tip; it never offers an edit value.
  if (index.column() == kControls) {
    if (role == Qt::DisplayRole) return ControlsText(entry);
    return role == Qt::ToolTipRole ? QVariant(ControlsToolTip(entry)) : QVariant();
  }
  const std::string& text = Cell(entry, index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(text);
    case Qt::BackgroundRole:
      // Only the scores are flagged, never the ID, and a Blank() case is left unmarked, so an
      // empty row is not shown as a mistake.
      if (index.column() != kId && !entry.Blank() && !ReadsAsNumber(text))
        return QBrush(kUnreadableBackground);
      return QVariant();
    case Qt::ToolTipRole:
      if (index.column() != kId && !entry.Blank() && !ReadsAsNumber(text))
        return tr("Not a number: this case will not run until it is mended.");
      return QVariant();
    default:
      return QVariant();
  }
}

QVariant CaseEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  // Rows are numbered from 1; the blank row gets a number too.
  if (orientation == Qt::Vertical) return section + 1;
  static const char* const kNames[kColumnCount] = {"ID", "X", "Y", "Controls"};
  // A section outside the four columns has no header text.
  return section >= 0 && section < kColumnCount ? QString::fromLatin1(kNames[section]) : QVariant();
}

Qt::ItemFlags CaseEntriesModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // A row's controls come whole from its file; a cell would invite half an edit.
  return editable_ && index.column() != kControls ? flags | Qt::ItemIsEditable : flags;
}

bool CaseEntriesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Refused while read-only, which the window sets for the length of a run, so a running series'
  // cases cannot change.
  if (!editable_ || role != Qt::EditRole || !index.isValid() || index.column() == kControls)
    return false;
  const std::string text = value.toString().toStdString();
  if (index.row() == CaseRows()) {
    // An editor opened in the blank row and left empty adds no case.
    if (text.empty()) return false;
    // The row typed into becomes a case, and a new blank row follows it.
    beginInsertRows(QModelIndex(), index.row() + 1, index.row() + 1);
    series_.SetCell(static_cast<std::size_t>(index.row()), ColumnOf(index.column()), text);
    endInsertRows();
  } else {
    series_.SetCell(static_cast<std::size_t>(index.row()), ColumnOf(index.column()), text);
  }
  // The whole row is refreshed because the colour and tool tip of every score depend on the whole
  // entry through Blank(); typing an ID can start marking an unreadable score.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
  return true;
}

void CaseEntriesModel::Append(const std::vector<CaseEntry>& entries) {
  // Returns early because beginInsertRows with a last row before the first is not a valid
  // notification.
  if (entries.empty()) return;
  const int first = CaseRows();
  // With 5 cases and 3 appended, rows 5 to 7 are announced; they go before the blank row, which
  // stays last.
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(entries.size()) - 1);
  series_.AppendCases(entries);
  endInsertRows();
}

void CaseEntriesModel::Remove(std::vector<int> rows) {
  // From the last up, so each row's number still holds when it is taken out.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  // Duplicates are dropped because a row selected in three cells arrives three times and must be
  // removed once.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const int row : rows) {
    // Negative rows and the blank row (row == CaseRows()) are skipped.
    if (row < 0 || row >= CaseRows()) continue;
    beginRemoveRows(QModelIndex(), row, row);
    // One row at a time, each inside its own notification, so the view's row numbers match the
    // controller's at every step.
    series_.RemoveRows({static_cast<std::size_t>(row)});
    endRemoveRows();
  }
}

void CaseEntriesModel::Clear() {
  // A reset rather than row removals, because every case goes at once.
  beginResetModel();
  series_.ClearCases();
  endResetModel();
}

void CaseEntriesModel::SetEditable(bool editable) {
  // No change means no reset, which would otherwise lose the views' current cell and selection.
  if (editable == editable_) return;
  // A reset because the blank row comes or goes and every cell's editable flag changes with it.
  beginResetModel();
  editable_ = editable;
  endResetModel();
}
