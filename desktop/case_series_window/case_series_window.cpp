/*
 * Builds and runs the case series window: a table of cases edited through CaseEntriesModel, a
 * control sample chosen from the controller's library, and a results table fed from a background
 * run. Run asks the CaseSeriesController to start, hands the run to SeriesResultsModel, then polls
 * on a timer until Refresh reports the run over; that tick restores the controls and emits
 * runFinished. While a run is going, SetRunning disables the editing, run and output buttons and
 * the sample choice, and makes the cases read-only. Export, Send and Copy ask before taking
 * out-of-date results, and Run and Close ask before discarding results that MarkSaved has not
 * recorded as exported or sent.
 */
#include "case_series_window/case_series_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "case_series_window/case_entries_model.h"
#include "case_series_window/series_results_model.h"
#include "case_series_window/table_text.h"
#include "cases/batch_threads.h"
#include "cases/result_columns.h"
#include "desktop_models/case_series_controller.h"
#include "desktop_models/report_log.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "dialogs/screen_fit.h"
#include "gui_files/atomic_file.h"
#include "number_keys/decimal_comma.h"

namespace {

// Often enough that the progress bar moves smoothly, seldom enough to cost nothing.
constexpr int kPollMilliseconds = 50;
constexpr int kInitialWidth = 1000;
constexpr int kInitialHeight = 720;
// Four decimals show a threshold such as 0.0500 exactly.
constexpr int kThresholdDecimals = 4;
constexpr double kThresholdStep = 0.01;
// The widest the message column opens at: a long message wraps in it rather than push the
// results out of view.
constexpr int kMessageWidth = 320;
constexpr int kCellPadding = 8;  // the room a cell keeps around its text

// Not auto-default, so no button becomes the default that Enter presses while the user types in a
// table.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QTableView* MakeTable(QWidget* parent, const char* name) {
  auto* table = new QTableView(parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->horizontalHeader()->setHighlightSections(false);
  // Uniform rows keep a table of many thousand cases quick to scroll.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Six pixels above the font height; FitColumns reads this back as the margin a taller row must
  // keep.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

// What the colours of the results' rows mean, each said in its own colour.
QString Legend() {
  // Each sample is the text padded with non-breaking spaces inside a span styled with the given
  // CSS.
  const auto sample = [](const QString& style, const QString& text) {
    return QStringLiteral("<span style=\"%1\">&nbsp;%2&nbsp;</span>").arg(style, text);
  };
  // The colours are the results model's own constants, so the legend always matches the rows it
  // describes.
  return QStringLiteral("Rows: %1 %2 %3")
      .arg(sample(QStringLiteral("background-color: %1;")
                      .arg(SeriesResultsModel::kMarkedBackground.name()),
                  QStringLiteral("marked")),
           sample(QStringLiteral("color: %1;").arg(SeriesResultsModel::kErrorText.name()),
                  QStringLiteral("not analysed (see Message)")),
           sample(QStringLiteral("color: %1;").arg(SeriesResultsModel::kOutOfDateText.name()),
                  QStringLiteral("out of date")));
}

}  // namespace

// series_ is built in the initialiser list, before the body creates the models that hold a
// reference to it.
CaseSeriesWindow::CaseSeriesWindow(Dialogs& dialogs, const CaseSeriesSetup& setup, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(dialogs),
      reports_(setup.reports),
      viewer_(setup.viewer),
      series_(std::make_unique<CaseSeriesController>(
          setup.worksheet, setup.samplesLibraryPath.toStdString(), DefaultThreadCount())) {
  setObjectName(QStringLiteral("CaseSeriesWindow"));
  entries_ = new CaseEntriesModel(*series_, this);
  results_ = new SeriesResultsModel(this);
  // The proxy sits between the results model and the table; sorting uses the model's sort role,
  // not its displayed text.
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(results_);
  sorted_->setSortRole(SeriesResultsModel::kSortRole);
  // Rows fill in as the run goes; re-sorting on each would make them jump under the reader.
  sorted_->setDynamicSortFilter(false);
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMilliseconds);
  // The order matters: ConnectHandlers and DescribeForScreenReaders use the widgets BuildControls
  // creates, and ShowSamples then fills the combo box with its signals blocked, so the initial
  // choice does not reach ChooseSample.
  BuildControls();
  ConnectHandlers();
  DescribeForScreenReaders();
  ShowSamples();
  // Sets the buttons to their idle state before the window is first shown.
  SetRunning(false);
  ShowState();
  // Subscribed after the first ShowState, so from here every controller change retitles the window
  // and updates the out-of-date mark.
  seriesWatch_ = series_->OnChange([this] { ShowState(); });
  resize(kInitialWidth, kInitialHeight);
  FitToScreen(*this);
}

// The table of cases edits the controller's cases: it goes first, while the controller is still
// there, so nothing it does on its way out (an open editor's last commit) reaches one already gone.
CaseSeriesWindow::~CaseSeriesWindow() { delete cases; }

void CaseSeriesWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* controlsRow = new QHBoxLayout;
  auto* controlsLabel = new QLabel(QStringLiteral("Control sample:"), this);
  cboControls = new QComboBox(this);
  cboControls->setObjectName(QStringLiteral("cboControls"));
  cboControls->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The buddy ties the label to the combo box, which is what names it for screen readers.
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

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(BuildCasesPane());
  splitter->addWidget(BuildResultsPane());
  // Extra height goes two parts to the results and one to the cases.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  // Neither pane can be dragged down to nothing.
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter, 1);

  auto* outRow = new QHBoxLayout;
  cmdExport = MakeButton(this, "cmdExport", QStringLiteral("Export CSV..."));
  cmdSendReports = MakeButton(this, "cmdSendReports", QStringLiteral("Send reports to viewer"));
  cmdCopyTable = MakeButton(this, "cmdCopyTable", QStringLiteral("Copy table"));
  cmdResults = MakeButton(this, "cmdResults", QStringLiteral("Results..."));
  cmdClose = MakeButton(this, "cmdClose", QStringLiteral("Close"));
  for (QPushButton* button : {cmdExport, cmdSendReports, cmdCopyTable}) outRow->addWidget(button);
  outRow->addStretch();
  outRow->addWidget(cmdResults);
  outRow->addWidget(cmdClose);
  layout->addLayout(outRow);
}

QWidget* CaseSeriesWindow::BuildCasesPane() {
  auto* pane = new QWidget(this);
  auto* layout = new QHBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  cases = MakeTable(pane, "cases");
  cases->setModel(entries_);
  // One delegate serves both score columns and is owned by the table as its parent.
  auto* numbers = new NumberCellDelegate(cases);
  for (const int column : CaseEntriesModel::kScoreColumns)
    cases->setItemDelegateForColumn(column, numbers);
  // The three narrow columns share the table's width.
  cases->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Any key starts an edit, so typing into the blank row adds a case without a double-click first.
  cases->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  // Single cells rather than whole rows, so one cell can be edited; Delete rows gathers the rows
  // of the selected cells.
  cases->setSelectionBehavior(QAbstractItemView::SelectItems);
  // The filter lets Tab leave the table at its ends; see eventFilter.
  cases->installEventFilter(this);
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
  // Only while the table has focus, so Ctrl+V in the spin box or an open cell editor still pastes
  // text as usual.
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

  lblShared = new QLabel(pane);
  lblShared->setObjectName(QStringLiteral("lblShared"));
  lblShared->setWordWrap(true);
  // Selectable, so the shared figures can be copied from the label.
  lblShared->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Hidden until ShowSharedFigures has a line to show.
  lblShared->hide();
  layout->addWidget(lblShared);

  resultsTable = MakeTable(pane, "resultsTable");
  resultsTable->setModel(sorted_);
  resultsTable->setSortingEnabled(true);
  resultsTable->sortByColumn(-1, Qt::AscendingOrder);  // the cases' own order until asked
  // The results are read-only; only the cases are edited.
  resultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  resultsTable->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(resultsTable, 1);

  lblOutOfDate = new QLabel(
      QStringLiteral("Out of date: the cases, the control sample, the limits or the mode have "
                     "changed since this run. Run again for results that fit them."),
      pane);
  lblOutOfDate->setObjectName(QStringLiteral("lblOutOfDate"));
  lblOutOfDate->setWordWrap(true);
  lblOutOfDate->setStyleSheet(QStringLiteral("color: #a00000;"));
  layout->addWidget(lblOutOfDate);

  auto* markRow = new QHBoxLayout;
  auto* markLabel = new QLabel(QStringLiteral("Mark cases with a one-tailed p below"), pane);
  spnThreshold = new QDoubleSpinBox(pane);
  spnThreshold->setObjectName(QStringLiteral("spnThreshold"));
  spnThreshold->setDecimals(kThresholdDecimals);
  // A p value's range.
  spnThreshold->setRange(0.0, 1.0);
  spnThreshold->setSingleStep(kThresholdStep);
  spnThreshold->setValue(SeriesResultsModel::kDefaultThreshold);
  markLabel->setBuddy(spnThreshold);
  lblMarked = new QLabel(pane);
  lblMarked->setObjectName(QStringLiteral("lblMarked"));
  markRow->addWidget(markLabel);
  markRow->addWidget(spnThreshold);
  markRow->addWidget(lblMarked);
  markRow->addStretch();
  lblLegend = new QLabel(Legend(), pane);
  lblLegend->setObjectName(QStringLiteral("lblLegend"));
  markRow->addWidget(lblLegend);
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
  connect(cmdResults, &QPushButton::clicked, this, &CaseSeriesWindow::cmdResultsClick);
  // Results is enabled only when there is a viewer and the report log has text, and it is checked
  // again on every change to the log.
  const auto enableResults = [this] { cmdResults->setEnabled(viewer_ && reports_.HasText()); };
  enableResults();
  reportsWatch_ = reports_.OnChange(enableResults);
  // Close goes through closeEvent, so its question about unsaved results is asked here too.
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(poll_, &QTimer::timeout, this, &CaseSeriesWindow::UpdateProgress);
  connect(cboControls, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1, which QComboBox reports when it has no current item, is taken as 0, the
    // worksheet's statistics.
    series_->ChooseSample(static_cast<std::size_t>(std::max(0, index)));
  });
  connect(spnThreshold, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    // A new threshold re-marks the rows already shown; nothing is run again.
    results_->SetThreshold(value);
    UpdateMarked();
  });
}

void CaseSeriesWindow::ReloadSamples() {
  // Reloads the library first, then rebuilds the combo box from it.
  RunGuarded(dialogs_, this, [this] {
    series_->ReloadSamples();
    ShowSamples();
  });
}

void CaseSeriesWindow::ShowSamples() {
  // The blocker keeps clear, addItem and setCurrentIndex from calling ChooseSample while the list
  // is rebuilt.
  const QSignalBlocker quiet(cboControls);
  cboControls->clear();
  // Item 0 is the worksheet and library samples follow it, so the combo's index and the
  // controller's sample index are the same number both ways.
  cboControls->addItem(QStringLiteral("The worksheet's statistics (fields 1-6)"));
  for (const ControlSample& sample : series_->Samples())
    cboControls->addItem(QString::fromStdString(sample.name));
  cboControls->setCurrentIndex(static_cast<int>(series_->ChosenSample()));
  // An empty tool tip clears the problem shown by an earlier load.
  cboControls->setToolTip(
      series_->LibraryProblem() ? QString::fromStdString(*series_->LibraryProblem()) : QString());
}

void CaseSeriesWindow::ShowState() {
  setWindowTitle(QString::fromStdString(series_->Title()));
  // When stale, both the warning label and the greyed rows show; both go when it is not.
  const bool outOfDate = series_->Stale();
  lblOutOfDate->setVisible(outOfDate);
  results_->SetOutOfDate(outOfDate);
}

void CaseSeriesWindow::SetRunning(bool running) {
  for (QWidget* widget :
       {static_cast<QWidget*>(cmdPaste), static_cast<QWidget*>(cmdImport),
        static_cast<QWidget*>(cmdDeleteRows), static_cast<QWidget*>(cmdClearCases),
        static_cast<QWidget*>(cmdRun), static_cast<QWidget*>(cboControls),
        static_cast<QWidget*>(cmdExport), static_cast<QWidget*>(cmdSendReports),
        static_cast<QWidget*>(cmdCopyTable)})
    widget->setEnabled(!running);
  cmdCancel->setEnabled(running);
  // Read-only also removes the blank row for the length of the run.
  entries_->SetEditable(!running);
}

void CaseSeriesWindow::cmdPasteClick() {
  RunGuarded(dialogs_, this, [this] {
    // The result holds either a refusal to show or the cases to add.
    const auto read = CasesFromPaste(dialogs_.ClipboardText().toStdString());
    if (const auto* refusal = std::get_if<std::string>(&read)) {
      dialogs_.ShowWarning(this, QString::fromStdString(*refusal));
      return;
    }
    // Added after the existing cases.
    entries_->Append(std::get<std::vector<CaseEntry>>(read));
  });
}

void CaseSeriesWindow::cmdImportClick() {
  RunGuarded(dialogs_, this, [this] {
    // No path means the dialog was cancelled, and nothing changes.
    const auto path = dialogs_.AskOpenFile(this, FileKind::CaseList,
                                           QStringLiteral("Case files (*.csv);;All files (*)"));
    if (!path) return;
    const auto read = CasesFromFile(path->toStdString());
    if (const auto* refusal = std::get_if<std::string>(&read)) {
      dialogs_.ShowWarning(this, QString::fromStdString(*refusal));
      return;
    }
    entries_->Append(std::get<std::vector<CaseEntry>>(read));
  });
}

void CaseSeriesWindow::cmdDeleteRowsClick() {
  // selectedIndexes gives one index per selected cell, so a row can appear several times; Remove
  // drops the repeats.
  std::vector<int> rows;
  for (const QModelIndex& index : cases->selectionModel()->selectedIndexes())
    rows.push_back(index.row());
  entries_->Remove(rows);
}

void CaseSeriesWindow::cmdClearCasesClick() {
  // With no cases there is nothing to clear and nothing to ask.
  if (series_->Cases().empty()) return;
  if (!dialogs_.Confirm(this, QStringLiteral("Remove every case from the table?"))) return;
  entries_->Clear();
}

bool CaseSeriesWindow::MayDiscardResults(const QString& question) {
  // True without a question when nothing is unsaved.
  return !series_->Unsaved() || dialogs_.Confirm(this, question);
}

bool CaseSeriesWindow::MayTakeResults(const QString& action) {
  // True without a question when the results still match the inputs; otherwise, for example, it
  // asks "Export them all the same?".
  return !series_->Stale() ||
         dialogs_.Confirm(this, QStringLiteral("These results are out of date: the cases, the "
                                               "control sample, the limits or the mode have "
                                               "changed since the run. %1 them all the same?")
                                    .arg(action));
}

void CaseSeriesWindow::cmdRunClick() {
  RunGuarded(dialogs_, this, [this] {
    // Asked before StartRun, so declining leaves the shown results untouched.
    if (!MayDiscardResults(QStringLiteral(
            "Run again? The results shown have not been exported or sent to the viewer.")))
      return;
    StartRun();
  });
}

void CaseSeriesWindow::StartRun() {
  // A refusal carries its kind and message; without one the run has begun.
  if (const auto refusal = series_->Start()) {
    const QString message = QString::fromStdString(refusal->message);
    // An information refusal is shown as information, any other kind as a warning.
    if (refusal->kind == MessageKind::Information)
      dialogs_.ShowInformation(this, message);
    else
      dialogs_.ShowWarning(this, message);
    return;
  }
  results_->Start(series_->Run(), series_->RunWithControls());
  // Column -1 clears any sort the user chose, so rows appear in the cases' order as they fill in.
  resultsTable->sortByColumn(-1, Qt::AscendingOrder);
  // The message goes beside the case's entries, where it is read without scrolling.
  QHeaderView* header = resultsTable->horizontalHeader();
  // Positions are looked up with visualIndex because the header keeps the moves made on an earlier
  // run; a logical index would move the wrong section.
  header->moveSection(header->visualIndex(results_->MessageColumn()),
                      results_->FirstResultColumn());
  // Then the figures a clinician reads first, the technical ones after them.
  int place = results_->FirstResultColumn() + 1;
  for (const std::size_t k : ClinicalFirstOrder()) {
    // ClinicalFirstOrder gives offsets into the result columns, so each logical column is the
    // first result column plus that offset.
    const int column = results_->FirstResultColumn() + static_cast<int>(k);
    header->moveSection(header->visualIndex(column), place++);
  }
  // The bar's maximum is the number of jobs in the run.
  progress->setRange(0, static_cast<int>(series_->Run()->Jobs().size()));
  progress->setValue(0);
  SetRunning(true);
  // Shows the starting state at once rather than after the first tick.
  UpdateProgress();
  poll_->start();
}

// This only asks the controller to stop; the timer keeps polling until Refresh reports the run
// over, and that tick restores the controls.
void CaseSeriesWindow::cmdCancelClick() { series_->Cancel(); }

void CaseSeriesWindow::UpdateProgress() {
  // Before any run there is nothing to show.
  const auto run = series_->Run();
  if (!run) return;
  // Refresh brings in the results finished so far and reports whether the run is over.
  const bool over = results_->Refresh();
  const auto shown = static_cast<int>(results_->Shown());
  progress->setValue(shown);
  // For example "7 of 20 cases".
  lblProgress->setText(QStringLiteral("%1 of %2 cases").arg(shown).arg(run->Jobs().size()));
  UpdateMarked();
  ShowSharedFigures();
  // Columns are fitted only once the run is over, since FitColumns walks every row.
  if (!over) return;
  FitColumns();
  poll_->stop();
  SetRunning(false);
  emit runFinished();
}

void CaseSeriesWindow::UpdateMarked() {
  lblMarked->setText(QStringLiteral("%1 marked").arg(results_->MarkedCount()));
}

void CaseSeriesWindow::ShowSharedFigures() {
  // Columns with one value for every case are hidden and listed once in the label above the table.
  const std::vector<int> shared = results_->SharedColumns();
  // Only result columns before the message column are examined; each is shown or hidden on every
  // call, so one that stops being shared comes back into view.
  for (int column = results_->FirstResultColumn(); column < results_->MessageColumn(); ++column)
    resultsTable->setColumnHidden(column,
                                  std::find(shared.begin(), shared.end(), column) != shared.end());
  const QString line = results_->SharedLine();
  lblShared->setText(QStringLiteral("The same for every case: ") + line);
  // The label hides when nothing is shared.
  lblShared->setVisible(!line.isEmpty());
}

void CaseSeriesWindow::FitColumns() {
  // Every column fits its contents, then the message column is capped so a long message wraps
  // instead.
  resultsTable->resizeColumnsToContents();
  const int column = results_->MessageColumn();
  const int width = std::min(resultsTable->columnWidth(column), kMessageWidth);
  resultsTable->setColumnWidth(column, width);
  const QFontMetrics metrics = resultsTable->fontMetrics();
  const int rowHeight = resultsTable->verticalHeader()->defaultSectionSize();
  // With rows six pixels above the font height the margin is 6.
  const int margin = rowHeight - metrics.height();
  // Proxy rows are the table's rows, since the table shows the proxy, so setRowHeight reaches the
  // row whose message was measured.
  for (int row = 0; row < sorted_->rowCount(); ++row) {
    const QString message = sorted_->index(row, column).data().toString();
    if (message.isEmpty()) continue;
    // Measures the message wrapped to the column width less its padding; two 15-pixel lines give
    // 30 + 6 = 36, taller than a plain row.
    const QRect text = metrics.boundingRect(QRect(0, 0, width - kCellPadding, rowHeight),
                                            Qt::TextWordWrap, message);
    resultsTable->setRowHeight(row, std::max(rowHeight, text.height() + margin));
  }
}

void CaseSeriesWindow::cmdExportClick() {
  RunGuarded(dialogs_, this, [this] {
    // Without a run there is nothing to export and no question is asked.
    if (!series_->Run() || !MayTakeResults(QStringLiteral("Export"))) return;
    // A run cut short must not pass for a whole one once it is a file.
    const std::size_t exported = series_->ExportedCases();
    const std::size_t given = series_->RunCases();
    // For example, 12 results of 20 cases means the run was cut short, and the file is named as
    // partial.
    const bool cutShort = exported < given;
    if (cutShort && !dialogs_.Confirm(this, QStringLiteral("The run was cancelled: %1 of %2 cases "
                                                           "have results. Export those %1?")
                                                .arg(exported)
                                                .arg(given)))
      return;
    const auto path =
        dialogs_.AskSaveFile(this, FileKind::CaseResults,
                             SaveFileRequest{cutShort ? QStringLiteral("cases-partial.csv")
                                                      : QStringLiteral("cases.csv"),
                                             QStringLiteral("CSV files (*.csv)")});
    if (!path) return;
    WriteFileAtomically(*path, QByteArray::fromStdString(series_->ExportCsv()));
    // Once exported, Run and Close no longer ask before discarding these results.
    series_->MarkSaved();
  });
}

void CaseSeriesWindow::cmdSendReportsClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!series_->Run() || !MayTakeResults(QStringLiteral("Send"))) return;
    // SendReports returns how many reports were sent; with none the results are not marked as
    // saved.
    if (series_->SendReports(reports_) == 0) {
      dialogs_.ShowInformation(this, QStringLiteral("There are no reports to send."));
      return;
    }
    series_->MarkSaved();
    // The viewer is optional; without one the reports are still sent.
    if (viewer_) {
      viewer_->show();
      viewer_->raise();
    }
  });
}

// Without a viewer the button does nothing; it is also disabled then.
void CaseSeriesWindow::cmdResultsClick() {
  if (!viewer_) return;
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
}

void CaseSeriesWindow::cmdCopyTableClick() {
  RunGuarded(dialogs_, this, [this] {
    if (!MayTakeResults(QStringLiteral("Copy"))) return;
    // Copies the model the table shows, the sorted proxy, so the clipboard follows the table's
    // current order.
    const TableText table = TextOf(*resultsTable->model());
    dialogs_.CopyToClipboard(table.plain, table.html);
  });
}

void CaseSeriesWindow::closeEvent(QCloseEvent* event) {
  if (!MayDiscardResults(
          QStringLiteral("Close the case series? Its results have not been exported or sent to the "
                         "viewer, and will be lost."))) {
    event->ignore();
    return;
  }
  // An accepted close also stops any run still going.
  series_->Cancel();
  event->accept();
}

void CaseSeriesWindow::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape closes; with modifiers it goes on to the default handling.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Tab inside the table moves from cell to cell; this lets Ctrl+Tab, or Tab at the last cell, leave
// the table, and Shift+Tab at the first cell go back.
bool CaseSeriesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != cases || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool control = key->modifiers().testFlag(Qt::ControlModifier);
  const QModelIndex current = cases->currentIndex();
  const QAbstractItemModel* model = cases->model();
  // The last cell includes the blank row when editable, since the model's row count counts it; no
  // current cell counts as both ends, so focus can always leave.
  const bool atLastCell = !current.isValid() || (current.row() == model->rowCount() - 1 &&
                                                 current.column() == model->columnCount() - 1);
  const bool atFirstCell = !current.isValid() || (current.row() == 0 && current.column() == 0);
  if (key->key() == Qt::Key_Tab && (control || atLastCell)) {
    focusNextChild();
    return true;
  }
  if (key->key() == Qt::Key_Backtab && (control || atFirstCell)) {
    focusPreviousChild();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
