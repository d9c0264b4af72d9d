#pragma once
// The results of a case series as a table: the CSV columns at the report's precision and a
// message column, with the six control statistics after id when the cases came from a file that
// has them, as the command line's CSV has them. Rows are filled as the background run hands them
// over; rows the run did not reach are "not run". Rows whose one-tailed p lies below the threshold
// are marked. The sort role gives numbers for the numeric columns, so a sort proxy orders them by
// value.

#include <QAbstractTableModel>
#include <cstddef>
#include <memory>
#include <string>

#include "cases/series_run.h"

class SeriesResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kSortRole = Qt::UserRole + 1;
  static constexpr double kDefaultThreshold = 0.05;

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
  const AnalysedCase* ResultAt(int row) const;
  QString Message(int row) const;
  bool Marked(int row) const;

  std::shared_ptr<const SeriesRun> run_;
  std::size_t shown_ = 0;  // rows whose results the view has been told of
  bool over_ = false;
  bool withControls_ = false;
  bool outOfDate_ = false;
  double threshold_ = kDefaultThreshold;
};
