#pragma once
// The Samples dialog: the library in a SamplePicker, with Use, Save current as..., New... (a
// sample typed whole, which may hold r in place of its paired t), Edit..., Delete, Import...,
// Export... and Close, and the rounding interval of r for the selected sample
// and for the worksheet's current fields. Every question and message goes through Dialogs.
//
// How the folder fits together: sample_picker.* lists and filters samples; sample_form.* turns a
// sample into the entries of a form and back; samples_dialog.* holds the buttons' handlers.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "samples/control_sample.h"

class Dialogs;
class QLabel;
class QPushButton;
class SamplePicker;
class SampleStore;

using SampleStats = std::array<std::string, kSampleStatCount>;

class SamplesDialog : public QDialog {
  Q_OBJECT

 public:
  // currentFields reads the worksheet's fields 1-6 as they stand.
  SamplesDialog(Dialogs& dialogs, std::unique_ptr<SampleStore> store,
                std::function<SampleStats()> currentFields, QWidget* parent = nullptr);
  ~SamplesDialog() override;

  // Opens the library at path; shows why and returns nullptr when it cannot be used. The caller
  // runs the dialog modally.
  static SamplesDialog* Create(Dialogs& dialogs, const QString& path,
                               std::function<SampleStats()> currentFields, QWidget* parent);

  // The sample Use closed the dialog with; nothing when it was closed otherwise.
  const std::optional<ControlSample>& ChosenSample() const { return chosen_; }

 private:
  void BuildControls();
  void Refresh(const std::string& select = {});
  void ShowRounding();
  void UseClick();
  void SaveCurrentClick();
  void NewClick();
  void EditClick();
  void DeleteClick();
  void ImportClick();
  void ExportClick();
  // Runs a handler through RunGuarded, turning the store's errors into warnings.
  void Handle(const std::function<void()>& body);
  // Asks for the details until they are stored or the user cancels; store does the storing and
  // returns false to ask again without a message, the cursor in the name.
  void AskAndStore(const QString& title, ControlSample sample, bool withStatistics,
                   const std::function<bool(const ControlSample&)>& store);

  Dialogs& dialogs_;
  std::unique_ptr<SampleStore> store_;
  std::function<SampleStats()> currentFields_;
  std::optional<ControlSample> chosen_;
  SamplePicker* picker = nullptr;
  QLabel* lblEmptyLibrary = nullptr;
  QLabel* lblSelectedRounding = nullptr;
  QLabel* lblCurrentRounding = nullptr;
  QPushButton* btnUse = nullptr;
  QPushButton* btnSaveCurrent = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnImport = nullptr;
  QPushButton* btnExport = nullptr;
  QPushButton* btnClose = nullptr;
};
