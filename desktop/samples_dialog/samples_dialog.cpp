/*
 * Runs the control-samples dialog over a SampleStore it owns. The picker lists the store's
 * samples, and the side buttons add, edit, delete, import and export them. Use closes the dialog
 * with the pick saved in chosen_. Every button action runs through Handle, so a SampleStoreError
 * becomes a warning instead of escaping the slot. Actions that change the store end with Refresh,
 * which reloads the list and can select a sample by name. ShowRounding follows every change of the
 * picker's current row.
 */
#include "samples_dialog/samples_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "dialogs/screen_fit.h"
#include "samples/rounding_text.h"
#include "samples/sample_exchange.h"
#include "samples/sample_store.h"
#include "samples/sample_transfer.h"
#include "samples/transfer_texts.h"
#include "samples_dialog/sample_form.h"
#include "samples_dialog/sample_picker.h"

namespace {

constexpr int kDialogWidth = 760;
constexpr int kDialogHeight = 460;
const QString kFileFilter = QStringLiteral("Samples files (*.json *.csv);;All files (*)");
const QString kEmptyLibraryHint = QStringLiteral(
    "The library has no samples yet. Type a control sample's statistics into the worksheet and "
    "choose Save current as... to keep them under a name, or Import... to read a samples file.");

QString Text(const std::string& text) { return QString::fromStdString(text); }

// With autoDefault off, no button becomes the dialog's default when focused, so Enter is left to
// the picker and its filter box.
QPushButton* MakeButton(QWidget* parent, QVBoxLayout* column, const char* name,
                        const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  column->addWidget(button);
  return button;
}

}  // namespace

// If opening the store throws SampleStoreError, the user sees a warning and the caller gets
// nullptr instead of a dialog.
SamplesDialog* SamplesDialog::Create(Dialogs& dialogs, const QString& path,
                                     std::function<SampleStats()> currentFields, QWidget* parent) {
  std::unique_ptr<SampleStore> store;
  try {
    store = std::make_unique<SampleStore>(path.toStdString());
  } catch (const SampleStoreError& error) {
    dialogs.ShowWarning(parent, Text(error.what()));
    return nullptr;
  }
  return new SamplesDialog(dialogs, std::move(store), std::move(currentFields), parent);
}

SamplesDialog::SamplesDialog(Dialogs& dialogs, std::unique_ptr<SampleStore> store,
                             std::function<SampleStats()> currentFields, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      store_(std::move(store)),
      currentFields_(std::move(currentFields)) {
  setObjectName(QStringLiteral("SamplesDialog"));
  setWindowTitle(QStringLiteral("Control samples"));
  resize(kDialogWidth, kDialogHeight);
  BuildControls();
  // Fitted after the controls exist. Refresh then fills the list, and the picker's currentChanged
  // updates the labels and buttons through ShowRounding.
  FitToScreen(*this);
  Refresh();
  picker->setFocus();
}

SamplesDialog::~SamplesDialog() = default;

void SamplesDialog::BuildControls() {
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  picker = new SamplePicker(this);
  lblEmptyLibrary = new QLabel(kEmptyLibraryHint, this);
  lblEmptyLibrary->setObjectName(QStringLiteral("lblEmptyLibrary"));
  lblEmptyLibrary->setWordWrap(true);
  lblSelectedRounding = new QLabel(this);
  lblSelectedRounding->setObjectName(QStringLiteral("lblSelectedRounding"));
  lblSelectedRounding->setWordWrap(true);
  lblCurrentRounding = new QLabel(this);
  lblCurrentRounding->setObjectName(QStringLiteral("lblCurrentRounding"));
  lblCurrentRounding->setWordWrap(true);
  left->addWidget(picker);
  left->addWidget(lblEmptyLibrary);
  left->addWidget(lblSelectedRounding);
  left->addWidget(lblCurrentRounding);
  layout->addLayout(left, 1);

  auto* buttons = new QVBoxLayout;
  btnUse = MakeButton(this, buttons, "btnUse", QStringLiteral("&Use"));
  btnSaveCurrent =
      MakeButton(this, buttons, "btnSaveCurrent", QStringLiteral("&Save current as..."));
  btnNew = MakeButton(this, buttons, "btnNew", QStringLiteral("&New..."));
  btnEdit = MakeButton(this, buttons, "btnEdit", QStringLiteral("&Edit..."));
  btnDelete = MakeButton(this, buttons, "btnDelete", QStringLiteral("&Delete"));
  btnImport = MakeButton(this, buttons, "btnImport", QStringLiteral("&Import..."));
  btnExport = MakeButton(this, buttons, "btnExport", QStringLiteral("E&xport..."));
  buttons->addStretch();
  btnClose = MakeButton(this, buttons, "btnClose", QStringLiteral("Close"));
  layout->addLayout(buttons);

  connect(picker, &SamplePicker::currentChanged, this, [this] { ShowRounding(); });
  // A double click, or Enter on a sample or in the filter, acts exactly as the Use button.
  connect(picker, &SamplePicker::chosen, this, [this] { Handle([this] { UseClick(); }); });
  connect(btnUse, &QPushButton::clicked, this, [this] { Handle([this] { UseClick(); }); });
  connect(btnSaveCurrent, &QPushButton::clicked, this,
          [this] { Handle([this] { SaveCurrentClick(); }); });
  connect(btnNew, &QPushButton::clicked, this, [this] { Handle([this] { NewClick(); }); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { Handle([this] { EditClick(); }); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Handle([this] { DeleteClick(); }); });
  connect(btnImport, &QPushButton::clicked, this, [this] { Handle([this] { ImportClick(); }); });
  connect(btnExport, &QPushButton::clicked, this, [this] { Handle([this] { ExportClick(); }); });
  // Close rejects without setting chosen_, which only UseClick sets, just before accept.
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// SampleStoreError is caught inside the RunGuarded call and shown as a warning, so the dialog
// stays open. Other exceptions are left to RunGuarded.
void SamplesDialog::Handle(const std::function<void()>& body) {
  RunGuarded(dialogs_, this, [&] {
    try {
      body();
    } catch (const SampleStoreError& error) {
      dialogs_.ShowWarning(this, Text(error.what()));
    }
  });
}

void SamplesDialog::Refresh(const std::string& select) {
  // The empty-library hint shows only when the store lists no samples.
  auto samples = store_->List();
  lblEmptyLibrary->setVisible(samples.empty());
  picker->SetSamples(std::move(samples));
  // Runs after SetSamples has tried to keep the previous current sample. An empty select leaves
  // that choice as it is.
  if (!select.empty()) picker->SelectByName(Text(select));
}

void SamplesDialog::ShowRounding() {
  const auto current = picker->Current();
  // Use, Edit and Delete need a sample, so they are enabled only while one is current and visible.
  for (QPushButton* button : {btnUse, btnEdit, btnDelete}) button->setEnabled(current.has_value());
  lblSelectedRounding->setText(current ? QStringLiteral("Selected sample: ") +
                                             Text(DescribeRounding(*current))
                                       : QStringLiteral("Selected sample: none."));
  // currentFields_ is called on each update, so this label reflects the fields at that moment.
  lblCurrentRounding->setText(QStringLiteral("Current fields: ") +
                              Text(DescribeRounding(currentFields_())));
}

void SamplesDialog::UseClick() {
  const auto current = picker->Current();
  // Does nothing without a visible current sample, for example when the filter hides every row.
  if (!current) return;
  // The worksheet's regression takes a paired t; r given in its place is for Other analyses.
  if (current->HoldsR()) {
    dialogs_.ShowInformation(
        this, QStringLiteral("The sample '%1' holds r in place of the paired t, which the "
                             "worksheet needs. Use it in Other analyses..., whose regression "
                             "takes r as given.")
                  .arg(Text(current->name)));
    return;
  }
  chosen_ = current;
  accept();
}

void SamplesDialog::AskAndStore(const QString& title, ControlSample sample, bool withStatistics,
                                const std::function<bool(const ControlSample&)>& store) {
  // Bounded by the user: each round either stores, or shows why not and asks again with the
  // entries kept and the cursor in the one at fault, until Cancel.
  std::optional<std::size_t> faulty;
  // A missing result (Cancel) ends the loop. Otherwise the texts are laid over the sample, so the
  // next round shows what was typed.
  while (const auto texts =
             dialogs_.AskForm(this, title, SampleFormFields(sample, withStatistics, faulty))) {
    sample = SampleFromForm(sample, *texts, withStatistics);
    try {
      // store returns false when a replacement is declined. The loop then asks again with the
      // entry from FaultyEntry focused.
      if (store(sample)) {
        Refresh(sample.name);
        return;
      }
    } catch (const SampleRejected& rejected) {
      // SampleRejected is shown and the loop continues. Any other exception leaves the loop and
      // reaches Handle.
      dialogs_.ShowWarning(this, Text(rejected.what()));
    }
    // Refused, or a replacement declined: then it is the name that needs changing.
    faulty = FaultyEntry(sample, withStatistics);
  }
}

void SamplesDialog::SaveCurrentClick() {
  ControlSample sample;
  // Starts from an empty sample holding the current fields. The form then asks only for the name
  // and texts.
  sample.stats = currentFields_();
  // The fields are checked before any name is asked for, with Compute's own message and kind.
  if (const auto rejection = ExplainedStatisticsRejection(sample.stats)) {
    const QString text = Text(rejection->message);
    if (rejection->kind == MessageKind::Information)
      dialogs_.ShowInformation(this, text);
    else
      dialogs_.ShowWarning(this, text);
    return;
  }
  // The form hides the statistics (withStatistics is false), so they stay those read from the
  // current fields.
  AskAndStore(QStringLiteral("Save current as"), sample, false, [this](const ControlSample& s) {
    // Both the question and the replacement use the stored name that Find returns, not the typed
    // one.
    if (const auto existing = store_->Find(s.name)) {
      const QString question = QStringLiteral(
                                   "A sample named '%1' is already in the library. "
                                   "Replace it?")
                                   .arg(Text(existing->name));
      // Declining returns false, so AskAndStore asks again instead of closing.
      if (!dialogs_.ConfirmDiscard(this, question)) return false;
      // KeepingDescriptions keeps the stored labels, source and notes wherever this form's
      // entries, offered empty, were left empty.
      store_->Replace(existing->name, KeepingDescriptions(*existing, s));
    } else {
      store_->Add(s);
    }
    return true;
  });
}

void SamplesDialog::NewClick() {
  // A blank sample with every entry shown, statistics included. Whatever Add throws is handled by
  // AskAndStore or Handle.
  AskAndStore(QStringLiteral("New sample"), ControlSample{}, true, [this](const ControlSample& s) {
    store_->Add(s);
    return true;
  });
}

void SamplesDialog::EditClick() {
  const auto current = picker->Current();
  if (!current) return;
  // Copied because the form may change the name, and Replace must find the sample under the name
  // it had.
  const std::string oldName = current->name;
  AskAndStore(QStringLiteral("Edit sample"), *current, true,
              [this, &oldName](const ControlSample& s) {
                store_->Replace(oldName, s);
                return true;
              });
}

void SamplesDialog::DeleteClick() {
  const auto current = picker->Current();
  if (!current) return;
  const QString question =
      QStringLiteral("Delete the sample '%1' from the library? This cannot be undone.")
          .arg(Text(current->name));
  // Declining leaves the library unchanged.
  if (!dialogs_.ConfirmDiscard(this, question)) return;
  store_->Remove(current->name);
  // Refresh with no name: the deleted sample cannot be reselected, so the first visible row
  // becomes current.
  Refresh();
}

void SamplesDialog::ImportClick() {
  const auto path = dialogs_.AskOpenFile(this, FileKind::SamplesFile, kFileFilter);
  if (!path) return;
  const std::string file = path->toStdString();
  // Read yields either an ImportProblem, shown as a warning, or a SampleImport.
  const auto read = SampleImport::Read(file);
  if (const auto* problem = std::get_if<ImportProblem>(&read)) {
    dialogs_.ShowWarning(this, Text(ImportProblemText(*problem, file, Audience::Window)));
    return;
  }
  const auto& import = std::get<SampleImport>(read);
  const int clashes = import.Clashes(*store_);
  // Skip applies when no names clash, so the question is asked only when some do.
  ClashPolicy policy = ClashPolicy::Skip;
  if (clashes > 0) {
    const auto choice =
        dialogs_.AskChoice(this, Text(ClashQuestion(clashes, import.Count())),
                           {QStringLiteral("Skip them"), QStringLiteral("Replace them"),
                            QStringLiteral("Rename them")});
    if (!choice) return;
    // The choice index is cast straight to ClashPolicy, so the order of the offered captions
    // decides the policy.
    policy = static_cast<ClashPolicy>(*choice);
  }
  dialogs_.ShowInformation(this,
                           Text(ImportSummaryText(import.Into(*store_, policy), Audience::Window)));
  Refresh();
}

void SamplesDialog::ExportClick() {
  const auto path = dialogs_.AskSaveFile(
      this, FileKind::SamplesFile,
      {QStringLiteral("samples.json"),
       QStringLiteral("JSON samples file (*.json);;CSV samples file (*.csv)")});
  if (!path) return;
  const std::string file = path->toStdString();
  // ExportLibrary writes the whole store to the chosen file. A problem is shown as a warning and
  // success as information.
  const auto exported = ExportLibrary(*store_, file);
  if (const auto* problem = std::get_if<ExportProblem>(&exported)) {
    dialogs_.ShowWarning(this, Text(ExportProblemText(*problem, file, Audience::Window)));
    return;
  }
  dialogs_.ShowInformation(
      this, Text(ExportDoneText(std::get<ExportDone>(exported), file, Audience::Window)));
}
