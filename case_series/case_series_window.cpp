/*
 * Collects cases pasted, imported or typed into a table, runs them against a chosen control sample
 * on a background SeriesRun, and shows the results in a sortable table whose rows are marked
 * against a one-tailed p threshold. Run leads to StartRun, which builds one CaseJob per entry
 * through JobsFor, starts the run and the results model together and starts the poll timer. Each
 * tick of that timer calls UpdateProgress until the model reports the run over, and the controls
 * are then enabled again. The combo box's index 0 is the worksheet's statistics and index k is
 * samples_[k-1], as ReloadSamples fills it. unsaved_ records results not yet exported or sent, and
 * it is asked about before a rerun or a close.
 */
#include "case_series/case_series_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app_core/report_log.h"
#include "case_series/case_entries_model.h"
#include "case_series/series_results_model.h"
#include "case_series/table_text.h"
#include "cases/batch_threads.h"
#include "cases/case_file_import.h"
#include "cases/csv_rows.h"
#include "cases/series_run.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "outputs/reported_case.h"
#include "samples/sample_store.h"

namespace {

// Often enough that the progress bar moves smoothly, seldom enough to cost nothing.
constexpr int kPollMilliseconds = 50;
constexpr int kInitialWidth = 1000;
constexpr int kInitialHeight = 720;
constexpr int kThresholdDecimals = 4;
constexpr double kThresholdStep = 0.01;

// The window title's text when the worksheet's statistics, not a library sample, are chosen.
QString TypedStatistics() { return QStringLiteral("typed statistics"); }

// As the library matches names: letters A-Z regardless of case, every other character as it is.
bool SameSampleName(const std::string& left, const std::string& right) {
  // Only ASCII A-Z are lowered, so "Norms" matches "NORMS" while the bytes of multibyte characters
  // must match exactly. The two-range std::equal returns false when the lengths differ.
  const auto fold = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [&fold](char a, char b) { return fold(a) == fold(b); });
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Rows are selected whole by default. The cases pane switches back to single cells so that they
// can be edited.
QTableView* MakeTable(QWidget* parent, const char* name) {
  auto* table = new QTableView(parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->horizontalHeader()->setHighlightSections(false);
  // Uniform rows keep a table of many thousand cases quick to scroll.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is a fixed six pixels taller than the font.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

}  // namespace

// The models are created before BuildControls because the tables take them. ConnectHandlers needs
// the widgets to exist. ReloadSamples fills the combo box, and SetRunning(false) sets the first
// enabled state, with only Cancel disabled.
CaseSeriesWindow::CaseSeriesWindow(Dialogs& dialogs, CaseSeriesSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("CaseSeriesWindow"));
  entries_ = new CaseEntriesModel(this);
  results_ = new SeriesResultsModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(results_);
  // The proxy sorts by the model's kSortRole rather than by the displayed text.
  sorted_->setSortRole(SeriesResultsModel::kSortRole);
  // Rows fill in as the run goes; re-sorting on each would make them jump under the reader.
  sorted_->setDynamicSortFilter(false);
  // Started by StartRun and stopped by UpdateProgress once the run is over.
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMilliseconds);
  BuildControls();
  ConnectHandlers();
  DescribeForScreenReaders();
  ReloadSamples();
  SetRunning(false);
  resize(kInitialWidth, kInitialHeight);
}

CaseSeriesWindow::~CaseSeriesWindow() = default;

void CaseSeriesWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* controlsRow = new QHBoxLayout;
  auto* controlsLabel = new QLabel(QStringLiteral("Control sample:"), this);
  cboControls = new QComboBox(this);
  cboControls->setObjectName(QStringLiteral("cboControls"));
  cboControls->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  controlsLabel->setBuddy(cboControls);
  controlsRow->addWidget(controlsLabel);
  controlsRow->addWidget(cboControls);
  controlsRow->addStretch();
  layout->addLayout(controlsRow);

  auto* reminder = new QLabel(
      QStringLiteral("Give each case a code as its ID, never a name: the table may be exported, "
                     "copied and printed."),
      this);
  reminder->setObjectName(QStringLiteral("lblReminder"));
  layout->addWidget(reminder);

  // The results pane gets twice the cases pane's share of height, and neither pane can be
  // collapsed away.
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(BuildCasesPane());
  splitter->addWidget(BuildResultsPane());
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter, 1);

  auto* outRow = new QHBoxLayout;
  cmdExport = MakeButton(this, "cmdExport", QStringLiteral("Export CSV..."));
  cmdSendReports = MakeButton(this, "cmdSendReports", QStringLiteral("Send reports to viewer"));
  cmdCopyTable = MakeButton(this, "cmdCopyTable", QStringLiteral("Copy table"));
  cmdClose = MakeButton(this, "cmdClose", QStringLiteral("Close"));
  for (QPushButton* button : {cmdExport, cmdSendReports, cmdCopyTable}) outRow->addWidget(button);
  outRow->addStretch();
  outRow->addWidget(cmdClose);
  layout->addLayout(outRow);
}

QWidget* CaseSeriesWindow::BuildCasesPane() {
  auto* pane = new QWidget(this);
  auto* layout = new QHBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  cases = MakeTable(pane, "cases");
  cases->setModel(entries_);
  cases->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Typing any key starts an edit, so values can be typed straight into a cell.
  cases->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  // Overrides MakeTable's row selection, so single cells can be chosen and edited.
  cases->setSelectionBehavior(QAbstractItemView::SelectItems);
  layout->addWidget(cases, 1);

  auto* buttons = new QVBoxLayout;
  cmdPaste = MakeButton(pane, "cmdPaste", QStringLiteral("Paste"));
  cmdPaste->setToolTip(
      QStringLiteral("Adds the cases copied from a spreadsheet: ID, X and Y, or X and Y."));
  cmdImport = MakeButton(pane, "cmdImport", QStringLiteral("Import..."));
  cmdImport->setToolTip(QStringLiteral("Adds the cases of a case file, as quenlock-cli reads it."));
  cmdDeleteRows = MakeButton(pane, "cmdDeleteRows", QStringLiteral("Delete rows"));
  cmdClearCases = MakeButton(pane, "cmdClearCases", QStringLiteral("Clear"));
  for (QPushButton* button : {cmdPaste, cmdImport, cmdDeleteRows, cmdClearCases})
    buttons->addWidget(button);
  buttons->addStretch();
  layout->addLayout(buttons);

  // Ctrl+V in the table pastes whole cases, as the button does.
  auto* paste = new QAction(cases);
  paste->setShortcut(QKeySequence::Paste);
  paste->setShortcutContext(Qt::WidgetShortcut);
  cases->addAction(paste);
  connect(paste, &QAction::triggered, this, &CaseSeriesWindow::cmdPasteClick);
  return pane;
}

QWidget* CaseSeriesWindow::BuildResultsPane() {
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* runRow = new QHBoxLayout;
  cmdRun = MakeButton(pane, "cmdRun", QStringLiteral("Run"));
  cmdCancel = MakeButton(pane, "cmdCancel", QStringLiteral("Cancel"));
  progress = new QProgressBar(pane);
  progress->setObjectName(QStringLiteral("progress"));
  lblProgress = new QLabel(pane);
  lblProgress->setObjectName(QStringLiteral("lblProgress"));
  runRow->addWidget(cmdRun);
  runRow->addWidget(cmdCancel);
  runRow->addWidget(progress, 1);
  runRow->addWidget(lblProgress);
  layout->addLayout(runRow);

  resultsTable = MakeTable(pane, "resultsTable");
  // The table views the proxy rather than results_, so sorting reorders only the view. Column -1
  // returns to the source order.
  resultsTable->setModel(sorted_);
  resultsTable->setSortingEnabled(true);
  resultsTable->sortByColumn(-1, Qt::AscendingOrder);  // the cases' own order until asked
  resultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  resultsTable->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(resultsTable, 1);

  auto* markRow = new QHBoxLayout;
  auto* markLabel = new QLabel(QStringLiteral("Mark cases with a one-tailed p below"), pane);
  spnThreshold = new QDoubleSpinBox(pane);
  spnThreshold->setObjectName(QStringLiteral("spnThreshold"));
  spnThreshold->setDecimals(kThresholdDecimals);
  spnThreshold->setRange(0.0, 1.0);
  spnThreshold->setSingleStep(kThresholdStep);
  // ConnectHandlers runs later, so this setValue reaches no handler. The model keeps its own
  // default, which is the same constant, so the spin box and the model agree from the start.
  spnThreshold->setValue(SeriesResultsModel::kDefaultThreshold);
  markLabel->setBuddy(spnThreshold);
  lblMarked = new QLabel(pane);
  lblMarked->setObjectName(QStringLiteral("lblMarked"));
  markRow->addWidget(markLabel);
  markRow->addWidget(spnThreshold);
  markRow->addWidget(lblMarked);
  markRow->addStretch();
  layout->addLayout(markRow);
  return pane;
}

void CaseSeriesWindow::ConnectHandlers() {
  connect(cmdPaste, &QPushButton::clicked, this, &CaseSeriesWindow::cmdPasteClick);
  connect(cmdImport, &QPushButton::clicked, this, &CaseSeriesWindow::cmdImportClick);
  connect(cmdDeleteRows, &QPushButton::clicked, this, &CaseSeriesWindow::cmdDeleteRowsClick);
  connect(cmdClearCases, &QPushButton::clicked, this, &CaseSeriesWindow::cmdClearCasesClick);
  connect(cmdRun, &QPushButton::clicked, this, &CaseSeriesWindow::cmdRunClick);
  connect(cmdCancel, &QPushButton::clicked, this, &CaseSeriesWindow::cmdCancelClick);
  connect(cmdExport, &QPushButton::clicked, this, &CaseSeriesWindow::cmdExportClick);
  connect(cmdSendReports, &QPushButton::clicked, this, &CaseSeriesWindow::cmdSendReportsClick);
  connect(cmdCopyTable, &QPushButton::clicked, this, &CaseSeriesWindow::cmdCopyTableClick);
  // Close goes through closeEvent, so the button asks about unsaved results just as the title bar
  // does.
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(poll_, &QTimer::timeout, this, &CaseSeriesWindow::UpdateProgress);
  // The combo box is refilled with its signals blocked, so reloads don't reach this handler.
  // ReloadSamples calls UpdateTitle itself once the list is in place.
  connect(cboControls, &QComboBox::currentIndexChanged, this, &CaseSeriesWindow::UpdateTitle);
  // A new threshold re-marks the rows and recounts them at once, during a run or after it.
  connect(spnThreshold, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    results_->SetThreshold(value);
    UpdateMarked();
  });
}

void CaseSeriesWindow::ReloadSamples() {
  RunGuarded(dialogs_, this, [this] {
    // Remembered by name so that the same sample stays chosen after the list is rebuilt. It is
    // empty when the worksheet's row was chosen.
    const QString chosen = cboControls->currentIndex() > 0 ? cboControls->currentText() : QString();
    samples_.clear();
    std::error_code error;
    // Only an existing library is read: opening one creates it, and a look must change nothing.
    if (!setup_.samplesLibraryPath.empty() &&
        std::filesystem::exists(setup_.samplesLibraryPath, error)) {
      try {
        // On SampleStoreError the list stays empty and the reason is shown as the combo box's
        // tooltip. An error from exists() leaves the library unread.
        samples_ = SampleStore(setup_.samplesLibraryPath).List();
      } catch (const SampleStoreError& problem) {
        cboControls->setToolTip(QString::fromStdString(problem.what()));
      }
    }
    // The blocker keeps clear and addItem from firing a title update for each passing index.
    const QSignalBlocker quiet(cboControls);
    cboControls->clear();
    cboControls->addItem(QStringLiteral("The worksheet's statistics (fields 1-6)"));
    for (const ControlSample& sample : samples_)
      cboControls->addItem(QString::fromStdString(sample.name));
    // findText gives -1 for a name that is no longer listed, or for the empty name, and std::max
    // then falls back to index 0, the worksheet's statistics.
    cboControls->setCurrentIndex(std::max(0, cboControls->findText(chosen)));
  });
  UpdateTitle();
}

void CaseSeriesWindow::UpdateTitle() {
  const int index = cboControls->currentIndex();
  setWindowTitle(QStringLiteral("Case series: ") +
                 (index > 0 ? cboControls->currentText() : TypedStatistics()));
}

// True while a run exists and Refresh does not report it over.
bool CaseSeriesWindow::Running() const { return run_ && !results_->Refresh(); }

// While a run goes on, everything that could change the cases, the control sample or the shown
// results is disabled, and only Cancel is enabled. Close is not in the list and stays usable:
// closing cancels the run.
void CaseSeriesWindow::SetRunning(bool running) {
  for (QWidget* widget :
       {static_cast<QWidget*>(cmdPaste), static_cast<QWidget*>(cmdImport),
        static_cast<QWidget*>(cmdDeleteRows), static_cast<QWidget*>(cmdClearCases),
        static_cast<QWidget*>(cmdRun), static_cast<QWidget*>(cboControls),
        static_cast<QWidget*>(cmdExport), static_cast<QWidget*>(cmdSendReports),
        static_cast<QWidget*>(cmdCopyTable)})
    widget->setEnabled(!running);
  cmdCancel->setEnabled(running);
  entries_->SetEditable(!running);
}

void CaseSeriesWindow::cmdPasteClick() {
  RunGuarded(dialogs_, this, [this] {
    // The parse yields either a refusal, which is shown with nothing appended, or the entries to
    // add.
    const auto parsed = ParsePastedCases(dialogs_.ClipboardText().toStdString());
    if (const auto* refusal = std::get_if<PasteRefusal>(&parsed)) {
      dialogs_.ShowWarning(this, QString::fromStdString(refusal->message));
      return;
    }
    entries_->Append(std::get<std::vector<CaseEntry>>(parsed));
  });
}

void CaseSeriesWindow::cmdImportClick() {
  RunGuarded(dialogs_, this, [this] {
    const auto path =
        dialogs_.AskOpenFileName(this, QStringLiteral("Case files (*.csv);;All files (*)"));
    // A dismissed file dialog imports nothing.
    if (!path) return;
    const auto read = ReadCaseFileEntries(path->toStdString());
    if (const auto* error = std::get_if<CaseFileError>(&read)) {
      // The warning names the file alone, not its full path.
      dialogs_.ShowWarning(
          this, QStringLiteral("Cannot import %1: %2.")
                    .arg(QFileInfo(*path).fileName(), QString::fromStdString(error->message)));
      return;
    }
    entries_->Append(std::get<std::vector<CaseEntry>>(read));
  });
}

void CaseSeriesWindow::cmdDeleteRowsClick() {
  std::vector<int> rows;
  // selectedIndexes gives one index per selected cell, so a row repeats here when several of its
  // cells are selected.
  for (const QModelIndex& index : cases->selectionModel()->selectedIndexes())
    rows.push_back(index.row());
  entries_->Remove(rows);
}

void CaseSeriesWindow::cmdClearCasesClick() {
  // An empty table clears without a prompt.
  if (entries_->Cases().empty()) return;
  if (!dialogs_.Confirm(this, QStringLiteral("Remove every case from the table?"))) return;
  entries_->Clear();
}

bool CaseSeriesWindow::MayDiscardResults(const QString& question) {
  // Nothing unsaved means no question is asked.
  return !unsaved_ || dialogs_.Confirm(this, question);
}

std::optional<std::pair<std::array<std::string, kSampleStatCount>, std::optional<SampleIdentity>>>
CaseSeriesWindow::ChosenControls() {
  // Index 0, or -1 when the combo box is empty, picks the worksheet's statistics with no sample
  // identity. Index k picks samples_[k-1] together with its identity. Every path returns a value,
  // so StartRun can dereference the result.
  const int index = cboControls->currentIndex();
  if (index <= 0) return std::pair{setup_.worksheetControls().stats, std::nullopt};
  const ControlSample& listed = samples_.at(static_cast<std::size_t>(index - 1));
  return std::pair{listed.stats, std::optional<SampleIdentity>(listed.Identity())};
}

void CaseSeriesWindow::cmdRunClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!MayDiscardResults(QStringLiteral(
            "Run again? The results shown have not been exported or sent to the viewer.")))
      return;
    StartRun();
  });
}

void CaseSeriesWindow::StartRun() {
  const std::vector<CaseEntry> entries = entries_->Cases();
  if (entries.empty()) {
    dialogs_.ShowInformation(this, QStringLiteral("There are no cases to run."));
    return;
  }
  const WorksheetControls worksheet = setup_.worksheetControls();
  const auto controls = ChosenControls();
  // The first fields hold the control statistics, and the rest stay empty until JobsFor writes
  // each case's X and Y.
  std::array<std::string, NumFields> texts;
  std::copy(controls->first.begin(), controls->first.end(), texts.begin());
  std::vector<CaseJob> jobs = JobsFor(entries, texts);
  // The window's control sample is the same for every case that uses it: a fault in it is said
  // once, and only when some case uses it.
  const bool windowControlsUsed = std::any_of(jobs.begin(), jobs.end(), [](const CaseJob& job) {
    return job.fault.empty() && !job.ownControls;
  });
  // The rejection stops the run only when some fault-free job depends on the window's controls.
  // Rows with their own controls run regardless.
  if (const auto rejection = ControlSampleRejection(texts); rejection && windowControlsUsed) {
    dialogs_.ShowWarning(this, QString::fromStdString(rejection->message));
    return;
  }
  // A case file with control columns gives the command line's CSV those columns after id.
  runWithControls_ = std::any_of(entries.begin(), entries.end(), [](const CaseEntry& entry) {
    return entry.rowControls.has_value();
  });
  CaseSettings settings;
  settings.limits = worksheet.limits;
  settings.notes = worksheet.notes;
  settings.sample = controls->second;
  // The run is shared with results_, which reads its results as they arrive.
  run_ = std::make_shared<SeriesRun>(std::move(jobs), std::move(settings), DefaultThreadCount());
  results_->Start(run_, runWithControls_);
  // Any earlier sort is dropped, so the rows fill in in the cases' order.
  resultsTable->sortByColumn(-1, Qt::AscendingOrder);
  // The earlier results were either saved or discarded with consent. UpdateProgress sets the flag
  // again when the new run ends.
  unsaved_ = false;
  progress->setRange(0, static_cast<int>(run_->Jobs().size()));
  progress->setValue(0);
  SetRunning(true);
  // An immediate update shows "0 of N cases" before the first tick.
  UpdateProgress();
  poll_->start();
}

// Each job is numbered from 1 in table order and carries the window's field texts with the row's
// case X and Y in place. A row with its own controls goes through TakeRowControls, and any fault
// it returns is stored on the job.
std::vector<CaseJob> CaseSeriesWindow::JobsFor(
    const std::vector<CaseEntry>& entries, const std::array<std::string, NumFields>& texts) const {
  // The samples listed when the window last read the library, the ones the combo box offers.
  const SampleLookup lookup = [this](const std::string& name) {
    std::optional<LibrarySample> found;
    for (const ControlSample& sample : samples_)
      if (SameSampleName(sample.name, name)) found = LibrarySample{sample.stats, sample.Identity()};
    return found;
  };
  std::vector<CaseJob> jobs;
  jobs.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    CaseJob& job = jobs.emplace_back(CaseJob{static_cast<int>(i) + 1, entries[i].id, texts, ""});
    job.texts[kFieldCaseX - 1] = entries[i].caseX;
    job.texts[kFieldCaseY - 1] = entries[i].caseY;
    if (!entries[i].rowControls) continue;
    if (auto fault = TakeRowControls(*entries[i].rowControls, lookup, job)) job.fault = *fault;
  }
  return jobs;
}

void CaseSeriesWindow::cmdCancelClick() {
  // Cancel only asks the run to stop. The poll still ends the running state when Refresh reports
  // the run over.
  if (run_) run_->Cancel();
}

void CaseSeriesWindow::UpdateProgress() {
  if (!run_) return;
  // Refresh also brings in new results, so the shown count and the marks are read after it.
  const bool over = results_->Refresh();
  const auto shown = static_cast<int>(results_->Shown());
  progress->setValue(shown);
  lblProgress->setText(QStringLiteral("%1 of %2 cases").arg(shown).arg(run_->Jobs().size()));
  UpdateMarked();
  if (!over) return;
  poll_->stop();
  SetRunning(false);
  // A run cancelled before any result arrives leaves nothing to lose, so no prompt follows.
  unsaved_ = shown > 0;
  emit runFinished();
}

void CaseSeriesWindow::UpdateMarked() {
  lblMarked->setText(QStringLiteral("%1 marked").arg(results_->MarkedCount()));
}

void CaseSeriesWindow::cmdExportClick() {
  RunGuarded(dialogs_, this, [this] {
    // Rows stop at Shown(), so a cancelled run exports the cases that finished. A row for which
    // CsvRow gives nothing is left out.
    if (!run_) return;
    const auto path = dialogs_.AskSaveFileName(
        this, SaveFileRequest{QStringLiteral("cases.csv"), QStringLiteral("CSV files (*.csv)")});
    if (!path) return;
    QSaveFile file(*path);
    const CsvLayout layout{true, runWithControls_, run_->Settings().mode};
    QByteArray bytes = QByteArray::fromStdString(CsvHeader(layout)) + '\n';
    for (std::size_t i = 0; i < results_->Shown(); ++i) {
      const auto row = CsvRow(run_->Jobs()[i], run_->Result(i), run_->Settings().limits, layout);
      if (row) bytes += QByteArray::fromStdString(*row) + '\n';
    }
    // QSaveFile replaces the target only on a successful commit, so a failed write leaves an
    // existing file as it was. unsaved_ is cleared only after the commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
      dialogs_.ShowError(this,
                         QStringLiteral("Cannot write %1: %2").arg(*path, file.errorString()));
      return;
    }
    unsaved_ = false;
  });
}

void CaseSeriesWindow::cmdSendReportsClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!run_ || !setup_.reports) return;
    int sent = 0;
    for (std::size_t i = 0; i < results_->Shown(); ++i) {
      const CaseOutcome& outcome = run_->Result(i).outcome;
      // Cases with no results or no reported case are skipped and not counted.
      if (!outcome.results || !outcome.reported) continue;
      // A series' reports name their case, as the command line's do.
      std::vector<std::string> lines = outcome.report.lines;
      const CaseJob& job = run_->Jobs()[i];
      lines.insert(lines.begin(), CaseHeading(job.id, job.lineNumber));
      setup_.reports->AppendReport(lines, ReportedCaseOf(*outcome.reported));
      ++sent;
    }
    // When nothing was sent, unsaved_ keeps its value and the viewer is not shown.
    if (sent == 0) {
      dialogs_.ShowInformation(this, QStringLiteral("There are no reports to send."));
      return;
    }
    unsaved_ = false;
    if (setup_.viewer) {
      setup_.viewer->show();
      setup_.viewer->raise();
    }
  });
}

void CaseSeriesWindow::cmdCopyTableClick() {
  RunGuarded(dialogs_, this, [this] {
    // The text comes from the proxy the table shows, so it follows the current sort.
    const TableText table = TextOf(*resultsTable->model());
    dialogs_.CopyToClipboard(table.plain, table.html);
  });
}

void CaseSeriesWindow::closeEvent(QCloseEvent* event) {
  if (!MayDiscardResults(
          QStringLiteral("Close the case series? Its results have not been exported or sent to the "
                         "viewer, and will be lost."))) {
    // Ignoring the event keeps the window open with its results.
    event->ignore();
    return;
  }
  // A run still going is cancelled before the window closes.
  if (run_) run_->Cancel();
  event->accept();
}
