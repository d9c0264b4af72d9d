#pragma once
// A list of library samples with a filter box: columns name, n, source and updated, filtered by
// name, labels and source. It only shows and chooses; the Samples dialog and any later window
// that needs a sample supply the list and act on the choice.

#include <QWidget>
#include <optional>
#include <vector>

#include "samples/control_sample.h"

class QLineEdit;
class QTreeWidget;

class SamplePicker : public QWidget {
  Q_OBJECT

 public:
  explicit SamplePicker(QWidget* parent = nullptr);

  // Keeps the current sample current when the new list still holds it.
  void SetSamples(std::vector<ControlSample> samples);
  // Names compare as the library compares them (samples/sample_rules.h NameKey).
  void SelectByName(const QString& name);
  std::optional<ControlSample> Current() const;

 signals:
  void currentChanged();
  // A double click or Enter on a sample, or Enter in the filter while a sample is selected.
  void chosen();

 private:
  void ApplyFilter();

  std::vector<ControlSample> samples_;
  QLineEdit* filterBox = nullptr;
  QTreeWidget* list = nullptr;
};

// A time as the library stores it (UTC, "2026-12-17T03:53:20Z") in the user's time zone, to the
// minute; a text that is no such time is shown as it is.
QString LocalTimeText(const std::string& storeTime);

// The filter's test: the text within the name, either label or the source, ignoring case.
bool SampleMatches(const ControlSample& sample, const QString& filter);
