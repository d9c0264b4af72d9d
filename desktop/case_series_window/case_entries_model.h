#pragma once
// The table of cases of the case series window, as the user types into it: ID, X and Y, edited in
// place, over the cases the window's CaseSeriesController holds. A blank row after the last takes a
// new case. A score that does not read as a number is marked, so a slip shows before the run. A
// case file's row may bring its own control sample; a read-only Controls column says which ("own"
// or the library sample's name).

#include <QAbstractTableModel>
#include <cstddef>
#include <vector>

#include "cases/pasted_cases.h"

class CaseSeriesController;

class CaseEntriesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  CaseEntriesModel(CaseSeriesController& series, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  void Append(const std::vector<CaseEntry>& entries);
  // rows need not be sorted; any blank row after the last is ignored.
  void Remove(std::vector<int> rows);
  void Clear();
  // A table that is not editable has no blank row for a new case.
  void SetEditable(bool editable);
  // The columns of the case's scores, which hold numbers.
  static constexpr int kScoreColumns[] = {1, 2};

 private:
  int CaseRows() const;

  CaseSeriesController& series_;
  bool editable_ = true;
};
