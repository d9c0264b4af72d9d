/*
 * Turns a background SeriesRun into table rows: Start resets the model onto a run, and each
 * Refresh announces the results the run has made ready since the last call, folding their figures
 * into the shared control-sample figures. Columns are id, the optional control columns, case_x,
 * case_y, the result columns and lastly the message, and Heading, CsvName, EntryAt and data all
 * find their place by offsets from EntryColumns. Rows at or past shown_ read as not yet there, so
 * a view never shows a row before dataChanged has announced it. The threshold and the out-of-date
 * flag outlive Start.
 */
#include "case_series_window/series_results_model.h"

#include <QBrush>
#include <QColor>
#include <QRegularExpression>

#include "analysis/input_checks.h"
#include "cases/case_file.h"
#include "cases/csv_rows.h"
#include "cases/pasted_cases.h"
#include "cases/result_columns.h"

namespace {

// Without controls the columns are 0 id, 1 case_x, 2 case_y and results from 3; with them the
// control columns sit between id and case_x.
constexpr int kEntryColumns = 3;  // id, case_x, case_y

QString NotRun() { return QStringLiteral("not run"); }

int ResultColumnCount() { return static_cast<int>(ResultColumns().size()); }

// Each byte of the view becomes one character, read as Latin-1.
QString FromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

const QColor SeriesResultsModel::kMarkedBackground(255, 240, 170);  // a highlighter pen's yellow
const QColor SeriesResultsModel::kErrorText(160, 0, 0);
const QColor SeriesResultsModel::kOutOfDateText(140, 140, 140);

int SeriesResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !run_ ? 0 : static_cast<int>(run_->Jobs().size());
}

int SeriesResultsModel::columnCount(const QModelIndex& parent) const {
  // One column more than entries and results: the message, always the last.
  return parent.isValid() ? 0 : EntryColumns() + ResultColumnCount() + 1;
}

QVariant SeriesResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Rows are numbered from 1 for the reader, while the model counts them from 0.
  if (orientation == Qt::Vertical)
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  if (role == Qt::DisplayRole) return Heading(section);
  if (role == kCsvNameRole) return CsvName(section);
  if (role == Qt::ToolTipRole)
    return QStringLiteral("%1 in the exported CSV").arg(CsvName(section));
  return QVariant();
}

QString SeriesResultsModel::Heading(int section) const {
  if (section == 0) return FromView(kIdHeading);
  // Controls occupy columns 1 up to EntryColumns() - 3, so with EntryColumns() of 3 this test
  // fails for every section and column 1 falls through to case_x.
  if (section < EntryColumns() - 2) return FromView(kControlHeadings[section - 1]);
  if (section < EntryColumns())
    return FromView(section == EntryColumns() - 2 ? kCaseXHeading : kCaseYHeading);
  if (section < MessageColumn()) return FromView(ResultColumns()[section - EntryColumns()].heading);
  return FromView(kMessageHeading);
}

QString SeriesResultsModel::CsvName(int section) const {
  if (section == 0) return QStringLiteral("id");
  if (section < EntryColumns() - 2) return FromView(ControlOutputColumn(section - 1));
  if (section < EntryColumns())
    return section == EntryColumns() - 2 ? QStringLiteral("case_x") : QStringLiteral("case_y");
  if (section < MessageColumn()) return FromView(ResultColumns()[section - EntryColumns()].name);
  return QStringLiteral("message");
}

std::vector<int> SeriesResultsModel::SharedColumns() const {
  std::vector<int> columns;
  // SharedFigures gives positions in ResultColumns; adding EntryColumns() turns position 0 into
  // the model column just after case_y.
  if (!shared_) return columns;
  for (const std::size_t k : shared_->Columns())
    columns.push_back(EntryColumns() + static_cast<int>(k));
  return columns;
}

QString SeriesResultsModel::SharedLine() const {
  return shared_ ? QString::fromStdString(shared_->Line()) : QString();
}

const AnalysedCase* SeriesResultsModel::ResultAt(int row) const {
  // Rows past shown_ count as absent even when the run already holds them, so data never shows a
  // row before Refresh has announced it.
  if (!run_ || row < 0 || static_cast<std::size_t>(row) >= shown_) return nullptr;
  return &run_->Result(static_cast<std::size_t>(row));
}

QString SeriesResultsModel::Message(int row) const {
  const AnalysedCase* analysed = ResultAt(row);
  // No result yet: blank while the run goes on, "not run" once Refresh has seen it finish.
  if (analysed == nullptr) return over_ ? NotRun() : QString();
  if (analysed->cancelled) return NotRun();
  // Warnings come first, then the error, all on one line joined by spaces.
  QStringList parts;
  for (const auto& warning : analysed->warnings)
    parts << QStringLiteral("Warning: ") + QString::fromStdString(warning);
  // Messages break their lines with carriage returns, for boxes; a cell has one line.
  static const QRegularExpression kLineBreaks(QStringLiteral("\r+"));
  if (!analysed->error.empty())
    parts << QString::fromStdString(analysed->error).replace(kLineBreaks, QStringLiteral(" "));
  return parts.join(QStringLiteral(" "));
}

bool SeriesResultsModel::Marked(int row) const {
  const AnalysedCase* analysed = ResultAt(row);
  // Strictly below: a p equal to the threshold is not marked, and a row without results never is.
  return analysed != nullptr && analysed->outcome.results &&
         analysed->outcome.results->pOneTailed < threshold_;
}

QVariant SeriesResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !run_) return QVariant();
  const int row = index.row();
  const int column = index.column();
  const CaseJob& job = run_->Jobs()[static_cast<std::size_t>(row)];
  const AnalysedCase* analysed = ResultAt(row);
  const bool hasResults = analysed != nullptr && analysed->outcome.results;
  const LimitsChoice limits = run_->Settings().limits;
  if (role == Qt::BackgroundRole) return Marked(row) ? QBrush(kMarkedBackground) : QVariant();
  if (role == Qt::ForegroundRole) {
    // The grey of out-of-date results wins over the red of a refused row.
    if (outOfDate_) return QBrush(kOutOfDateText);
    return analysed != nullptr && !analysed->error.empty() ? QBrush(kErrorText) : QVariant();
  }
  if (role == Qt::TextAlignmentRole) {
    // Everything but id (column 0) and the message column is right-aligned as a number.
    const bool numeric = column > 0 && column < EntryColumns() + ResultColumnCount();
    return numeric ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  }
  // The message column is far to the right; a bad row says what is wrong wherever one points.
  if (role == Qt::ToolTipRole) {
    return analysed != nullptr && !analysed->error.empty() ? QVariant(Message(row)) : QVariant();
  }
  if (role != Qt::DisplayRole && role != kSortRole) return QVariant();
  if (column == 0) return QString::fromStdString(job.id);
  if (column < EntryColumns()) {
    const std::string entry = EntryText(EntryAt(job, column));
    // An entry that reads as a number sorts by its value; any other entry sorts as its text.
    if (role == kSortRole && ReadsAsNumber(entry)) return ParseNumber(entry).value;
    return QString::fromStdString(entry);
  }
  if (column >= EntryColumns() + ResultColumnCount()) return Message(row);
  // Rows without results leave the result columns blank in both the display and the sort role.
  if (!hasResults) return QVariant();
  const ResultColumn& result = ResultColumns()[column - EntryColumns()];
  if (role == kSortRole) {
    const auto value = result.value(*analysed->outcome.results, limits);
    // A column with no value for these results gives an empty sort key.
    return value ? QVariant(static_cast<double>(*value)) : QVariant();
  }
  return QString::fromStdString(ReportPrecisionText(result, *analysed->outcome.results, limits));
}

int SeriesResultsModel::EntryColumns() const {
  return withControls_ ? kEntryColumns + kControlColumnCount : kEntryColumns;
}

std::string SeriesResultsModel::EntryAt(const CaseJob& job, int column) const {
  const int xColumn = EntryColumns() - 2;
  // Case x and y come from the texts at their field numbers less one, the texts being indexed from
  // 0.
  if (column >= xColumn) return job.texts[column == xColumn ? kFieldCaseX - 1 : kFieldCaseY - 1];
  // A row whose own controls could not be taken holds the window's in their place.
  return job.fault.empty() ? job.texts[static_cast<std::size_t>(column - 1)] : std::string();
}

// The threshold and the out-of-date flag are not touched here and carry over to the new run.
void SeriesResultsModel::Start(std::shared_ptr<const SeriesRun> run, bool withControls) {
  beginResetModel();
  run_ = std::move(run);
  shared_.reset();
  // shared_ exists exactly when run_ does, which lets Refresh add to it without a check.
  if (run_) shared_.emplace(run_->Settings().limits);
  withControls_ = withControls;
  shown_ = 0;
  over_ = false;
  endResetModel();
}

bool SeriesResultsModel::Refresh() {
  if (!run_ || over_) return over_;
  // Read before Ready: a run that was over before the count was taken has handed over every row.
  const bool finished = run_->Finished();
  const std::size_t ready = run_->Ready();
  const int last = columnCount() - 1;
  // Example: shown_ 4 and ready 7 add rows 4 to 6 to the shared figures and announce rows 4 to 6
  // in every column.
  if (ready > shown_) {
    const auto first = static_cast<int>(shown_);
    for (std::size_t row = shown_; row < ready; ++row) {
      const AnalysedCase& analysed = run_->Result(row);
      if (analysed.outcome.results) shared_->Add(*analysed.outcome.results);
    }
    shown_ = ready;
    emit dataChanged(index(first, 0), index(static_cast<int>(ready) - 1, last));
  }
  // Once finished, every row's message column is announced again, since rows the run never reached
  // turn from blank to "not run".
  if (finished) {
    over_ = true;
    if (rowCount() > 0) emit dataChanged(index(0, last), index(rowCount() - 1, last));
  }
  return over_;
}

void SeriesResultsModel::SetOutOfDate(bool outOfDate) {
  if (outOfDate == outOfDate_) return;
  outOfDate_ = outOfDate;
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void SeriesResultsModel::SetThreshold(double threshold) {
  threshold_ = threshold;
  // The whole table is announced, as any row's marked background may change; an unchanged value is
  // announced too.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SeriesResultsModel::MarkedCount() const {
  int marked = 0;
  // Only shown rows count, so the total grows as Refresh announces rows.
  for (int row = 0; row < static_cast<int>(shown_); ++row) marked += Marked(row) ? 1 : 0;
  return marked;
}
