#pragma once
// The results of a case series as a table: the CSV columns at the report's precision and a
// message column, with the six control statistics after id when the cases came from a file that
// has them, as the command line's CSV has them. The header reads in words; the CSV name of each
// column is its tooltip and its kCsvNameRole. Rows are filled as the background run hands them
// over; rows the run did not reach are "not run". Rows whose one-tailed p lies below the threshold
// are marked, rows the analysis refused are in red, and results out of date in grey. The figures
// of the control sample that every row shares are told apart, for a view to show them once. The
// sort role gives numbers for the numeric columns, so a sort proxy orders them by value.

#include <QAbstractTableModel>
#include <QColor>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cases/series_run.h"
#include "cases/shared_figures.h"

class SeriesResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kSortRole = Qt::UserRole + 1;
  static constexpr int kCsvNameRole = Qt::UserRole + 2;  // of the header
  static constexpr double kDefaultThreshold = 0.05;
  static const QColor kMarkedBackground;
  static const QColor kErrorText;
  static const QColor kOutOfDateText;

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Shows a new run's cases, none of them ready yet; withControls shows the controls each used.
  void Start(std::shared_ptr<const SeriesRun> run, bool withControls = false);
  // Shows the cases that have become ready since the last call, and, once the run is over, marks
  // the rest "not run". True when the run is over.
  bool Refresh();
  std::size_t Shown() const { return shown_; }

  int MessageColumn() const { return columnCount() - 1; }
  // The first column after the case's entries.
  int FirstResultColumn() const { return EntryColumns(); }
  // The columns of the control sample's figures that every row with results shares, and the line
  // that gives them once ("r = 0.7620, ..."; empty when none).
  std::vector<int> SharedColumns() const;
  QString SharedLine() const;

  // Results that no longer fit the window's cases and choices are shown in grey.
  void SetOutOfDate(bool outOfDate);

  void SetThreshold(double threshold);
  // Rows marked below the threshold.
  int MarkedCount() const;

 private:
  // id, the controls if shown, case_x and case_y.
  int EntryColumns() const;
  // What an entry column after id shows, as given.
  std::string EntryAt(const CaseJob& job, int column) const;
  QString Heading(int section) const;
  QString CsvName(int section) const;
  const AnalysedCase* ResultAt(int row) const;
  QString Message(int row) const;
  bool Marked(int row) const;

  std::shared_ptr<const SeriesRun> run_;
  std::optional<SharedFigures> shared_;
  std::size_t shown_ = 0;  // rows whose results the view has been told of
  bool over_ = false;
  bool withControls_ = false;
  bool outOfDate_ = false;
  double threshold_ = kDefaultThreshold;
};
