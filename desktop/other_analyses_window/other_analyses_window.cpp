/*
 * Builds and drives the window for the other single-case analyses, with entries and choices left
 * of a splitter and the report, chart and Save picture button right of it. Each control's handler
 * passes its change to model_, then calls ShowReportState, so the out-of-date notice follows the
 * model. Compute asks model_ for an outcome and either refuses on the rejected field or shows the
 * report and chart, appends them to the reports log and shows the viewer. The sample chooser's
 * first entry always stands for no sample.
 */
#include "other_analyses_window/other_analyses_window.h"

#include <QButtonGroup>
#include <QChartView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "accessibility/accessible_controls.h"
#include "analysis/notes_lines.h"
#include "desktop_models/number_entry.h"
#include "desktop_models/report_log.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "dialogs/screen_fit.h"
#include "gui_files/saved_message.h"
#include "number_keys/decimal_comma.h"
#include "plot/distribution_chart.h"

namespace {

constexpr int kInitialWidth = 1280;
// At the first width of 1280 the splitter gives the entries 500 pixels and the results 780.
constexpr int kEntriesWidth = 500;
constexpr int kChooserCharacters = 24;
constexpr int kInitialHeight = 760;
constexpr int kFieldWidth = 120;
constexpr int kNotesLines = 3;
// The report and chart share the pane's spare height 3 to 2, so the report gets three fifths.
constexpr int kReportStretch = 3;
constexpr int kChartStretch = 2;
constexpr int kReportFontPixels = 12;

// A string_view need not end in a null, so its size is passed explicitly.
QString Words(std::string_view words) {
  return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

// The words of each choice as the core describes it, in the order of choices.
template <class Choice, std::size_t N, class WordsOf>
QStringList Described(const std::array<Choice, N>& choices, WordsOf wordsOf) {
  QStringList described;
  // Each choice maps to its words through wordsOf, so the list's index matches the array's index.
  for (const Choice choice : choices) described.push_back(Words(wordsOf(choice)));
  return described;
}

// Always the chooser's first entry, so the model's sample i sits at index i + 1.
QString NoSample() { return QStringLiteral("None: the statistics as typed"); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// A group of radio buttons, the first checked, each button's id its place in captions.
QButtonGroup* AddRadios(QGroupBox* box, const QStringList& captions) {
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < captions.size(); ++i) {
    auto* radio = new QRadioButton(captions[i], box);
    group->addButton(radio, i);
    layout->addWidget(radio);
  }
  // captions must not be empty, or button(0) would be null here.
  group->button(0)->setChecked(true);
  return group;
}

}  // namespace

OtherAnalysesWindow::OtherAnalysesWindow(Dialogs& dialogs, OtherAnalysesSetup setup,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("OtherAnalysesWindow"));
  setWindowTitle(QStringLiteral("Other analyses of a single case"));
  // Controls exist before handlers connect; ReloadSamples then fills the chooser with its signals
  // blocked, and ShowAnalysisFields sets which fields show for the model's analysis.
  BuildControls();
  ConnectHandlers();
  ReloadSamples();
  ShowAnalysisFields();
  resize(kInitialWidth, kInitialHeight);
  FitToScreen(*this);
}

void OtherAnalysesWindow::BuildControls() {
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  auto* left = new QWidget(splitter);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->addWidget(BuildEntries());
  leftLayout->addWidget(BuildChoices());
  leftLayout->addStretch();
  auto* buttons = new QHBoxLayout;
  cmdCompute = MakeButton(left, "cmdCompute", QStringLiteral("Compute"));
  cmdCompute->setDefault(true);
  cmdResults = MakeButton(left, "cmdResults", QStringLiteral("Results..."));
  cmdClose = MakeButton(left, "cmdClose", QStringLiteral("Close"));
  buttons->addWidget(cmdCompute);
  buttons->addStretch();
  buttons->addWidget(cmdResults);
  buttons->addWidget(cmdClose);
  leftLayout->addLayout(buttons);
  splitter->addWidget(left);
  splitter->addWidget(BuildResults());
  // Only the results pane grows when the window widens.
  splitter->setStretchFactor(1, 1);
  // The report's lines are some 95 characters wide: the results take the larger share.
  splitter->setSizes({kEntriesWidth, kInitialWidth - kEntriesWidth});
  statusBar = new QStatusBar(this);
  statusBar->setObjectName(QStringLiteral("statusBar"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addWidget(statusBar);
}

QWidget* OtherAnalysesWindow::BuildEntries() {
  auto* box = new QGroupBox(QStringLiteral("Analysis and control sample"), this);
  auto* form = new QFormLayout(box);
  cboAnalysis = new QComboBox(box);
  cboAnalysis->setObjectName(QStringLiteral("cboAnalysis"));
  cboSample = new QComboBox(box);
  cboSample->setObjectName(QStringLiteral("cboSample"));
  // Items follow kSingleCaseAnalyses, so the index the change handler receives is the array's
  // index.
  cboAnalysis->addItems(Described(kSingleCaseAnalyses, AnalysisTitle));
  // Long titles and sample names would widen the entries and squeeze the report.
  for (QComboBox* chooser : {cboAnalysis, cboSample}) {
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chooser->setMinimumContentsLength(kChooserCharacters);
  }
  form->addRow(QStringLiteral("&Analysis:"), cboAnalysis);
  form->addRow(QStringLiteral("Library &sample:"), cboSample);
  cboSide = new QComboBox(box);
  cboSide->setObjectName(QStringLiteral("cboSide"));
  // Y is index 0 and X index 1, as TakeSample reads them.
  cboSide->addItems({QStringLiteral("Y"), QStringLiteral("X")});
  form->addRow(QStringLiteral("One score &compared with its:"), cboSide);
  for (const CaseField field : kAllCaseFields) {
    const auto k = static_cast<std::size_t>(field);
    fields_[k] = new QLineEdit(box);
    fields_[k]->setObjectName(QString::fromLatin1(InfoOf(field).key));
    fields_[k]->setMaximumWidth(kFieldWidth);
    TakeCommaAsPoint(fields_[k]);
    labels_[k] = new QLabel(QString::fromUtf8(InfoOf(field).label), box);
    // The buddy ties the label to its field, so a mnemonic in the label focuses it.
    labels_[k]->setBuddy(fields_[k]);
    form->addRow(labels_[k], fields_[k]);
  }
  return box;
}

QWidget* OtherAnalysesWindow::BuildChoices() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  grpLimits = new QGroupBox(QStringLiteral("Required 95% limits"), row);
  grpLimits->setObjectName(QStringLiteral("grpLimits"));
  // Radio ids are places in kLimitsChoices, which the click handler indexes with them.
  limits_ = AddRadios(grpLimits, Described(kLimitsChoices, LimitsLabel));
  grpTail = new QGroupBox(QStringLiteral("One-tailed question"), row);
  grpTail->setObjectName(QStringLiteral("grpTail"));
  tail_ = AddRadios(grpTail, Described(kTails, TailQuestion));
  layout->addWidget(grpLimits);
  layout->addWidget(grpTail);

  auto* box = new QWidget(this);
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->setContentsMargins(0, 0, 0, 0);
  boxLayout->addWidget(row);
  auto* notesLabel =
      new QLabel(QString::fromLatin1(kNotesCaption.data(), kNotesCaption.size()), box);
  memoNotes = new QPlainTextEdit(box);
  memoNotes->setObjectName(QStringLiteral("memoNotes"));
  // Tab leaves the notes instead of typing a tab character.
  memoNotes->setTabChangesFocus(true);
  // Fixed at lineSpacing * 4 for kNotesLines of 3.
  memoNotes->setFixedHeight(memoNotes->fontMetrics().lineSpacing() * (kNotesLines + 1));
  notesLabel->setBuddy(memoNotes);
  boxLayout->addWidget(notesLabel);
  boxLayout->addWidget(memoNotes);
  return box;
}

QWidget* OtherAnalysesWindow::BuildResults() {
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  lblOutOfDate = new QLabel(
      QStringLiteral("Out of date: the analysis, its entries, the limits, the tail or the notes "
                     "have changed since this report. Compute again for a report that fits them."),
      pane);
  lblOutOfDate->setObjectName(QStringLiteral("lblOutOfDate"));
  lblOutOfDate->setWordWrap(true);
  lblOutOfDate->setStyleSheet(QStringLiteral("color: #a00000;"));
  // Hidden until ShowReportState finds the report out of date.
  lblOutOfDate->hide();
  layout->addWidget(lblOutOfDate);
  memoReport = new QPlainTextEdit(pane);
  memoReport->setObjectName(QStringLiteral("memoReport"));
  memoReport->setReadOnly(true);
  Describe(memoReport, QStringLiteral("Report"),
           QStringLiteral("The report of the last Compute, as the results viewer shows it"));
  // The viewer's size of type, at which the report's lines fit the pane's first width.
  QFont reportFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  reportFont.setPixelSize(kReportFontPixels);
  memoReport->setFont(reportFont);
  // The report's lines fit the pane at the window's first width; a narrower pane wraps them
  // rather than hide their ends.
  memoReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  chartView = new QChartView(pane);
  chartView->setObjectName(QStringLiteral("chartView"));
  chartView->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(memoReport, kReportStretch);
  layout->addWidget(chartView, kChartStretch);
  cmdSavePicture = MakeButton(pane, "cmdSavePicture", QStringLiteral("Save picture..."));
  // Stays disabled until ShowOutcome puts a chart in the view.
  cmdSavePicture->setEnabled(false);
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addStretch();
  pictureRow->addWidget(cmdSavePicture);
  layout->addLayout(pictureRow);
  return pane;
}

void OtherAnalysesWindow::ConnectHandlers() {
  connect(cboAnalysis, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Analysis first, then which fields show, then whether the report still fits.
    model_.SetAnalysis(kSingleCaseAnalyses[static_cast<std::size_t>(index)]);
    ShowAnalysisFields();
    ShowReportState();
  });
  // activated fires only on the user's choice, so the programmatic index changes in ReloadSamples
  // and the edit handler never call TakeSample.
  connect(cboSample, &QComboBox::activated, this, [this] { TakeSample(); });
  // Changing the side re-applies the chosen sample to it; with None chosen TakeSample does
  // nothing.
  connect(cboSide, &QComboBox::activated, this, [this] { TakeSample(); });
  for (const CaseField field : kAllCaseFields) {
    // textEdited fires only for the user's edits, so the setText calls here and in ShowFieldTexts
    // do not start the handler again.
    connect(Field(field), &QLineEdit::textEdited, this, [this, field](const QString& text) {
      // A number pasted from a table or a PDF brings blanks along, and perhaps a decimal comma.
      const std::string number = PastedNumber(text.toStdString());
      // The text is replaced only when cleaning changed it, so ordinary typing is left alone.
      if (number != text.toStdString()) Field(field)->setText(QString::fromStdString(number));
      model_.EditField(field, number);
      // Once the model no longer uses a sample, the chooser shows None, reset with its signals
      // blocked.
      if (!model_.SampleInUse()) {
        const QSignalBlocker quiet(cboSample);
        cboSample->setCurrentIndex(0);
      }
      ShowReportState();
    });
  }
  connect(limits_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SetLimits(kLimitsChoices[static_cast<std::size_t>(id)]);
    ShowReportState();
  });
  connect(tail_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SetTail(kTails[static_cast<std::size_t>(id)]);
    ShowReportState();
  });
  connect(memoNotes, &QPlainTextEdit::textChanged, this, [this] {
    model_.SetNotes(NotesLines(memoNotes->toPlainText().toStdString()));
    ShowReportState();
  });
  connect(cmdSavePicture, &QPushButton::clicked, this,
          [this] { RunGuarded(dialogs_, this, [this] { SavePicture(); }); });
  connect(cmdCompute, &QPushButton::clicked, this,
          [this] { RunGuarded(dialogs_, this, [this] { Compute(); }); });
  connect(cmdResults, &QPushButton::clicked, this, &OtherAnalysesWindow::ShowViewer);
  // Results is enabled only with a viewer and a report log that holds text, checked now and on
  // every change the log reports.
  const auto enableResults = [this] {
    cmdResults->setEnabled(setup_.viewer && setup_.reports && setup_.reports->HasText());
  };
  enableResults();
  if (setup_.reports) reportsWatch_ = setup_.reports->OnChange(enableResults);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void OtherAnalysesWindow::ShowViewer() {
  if (!setup_.viewer) return;
  setup_.viewer->show();
  setup_.viewer->raise();
  setup_.viewer->activateWindow();
}

void OtherAnalysesWindow::ReloadSamples() {
  RunGuarded(dialogs_, this, [this] {
    // Remembers the chosen sample's name, or nothing for None, to reselect it after the reload.
    const QString chosen = cboSample->currentIndex() > 0 ? cboSample->currentText() : QString();
    model_.ReloadSamples(setup_.samplesLibraryPath);
    if (model_.LibraryProblem())
      cboSample->setToolTip(QString::fromStdString(*model_.LibraryProblem()));
    const QSignalBlocker quiet(cboSample);
    cboSample->clear();
    cboSample->addItem(NoSample());
    for (const ControlSample& sample : model_.Samples())
      cboSample->addItem(QString::fromStdString(sample.name));
    // A remembered sample that is no longer listed gives -1 from findText, which falls back to
    // None at 0.
    cboSample->setCurrentIndex(std::max(0, cboSample->findText(chosen)));
  });
}

void OtherAnalysesWindow::ShowAnalysisFields() {
  const SingleCaseAnalysis analysis = model_.Analysis();
  for (const CaseField field : kAllCaseFields) {
    const auto k = static_cast<std::size_t>(field);
    // Reads decides for each field whether this analysis uses it; unused fields and their labels
    // are hidden.
    const bool read = Reads(analysis, field);
    labels_[k]->setVisible(read);
    fields_[k]->setVisible(read);
  }
  const bool oneScore = analysis == SingleCaseAnalysis::Score;
  // Side and tail matter only for the one-score analysis.
  cboSide->setEnabled(oneScore);
  grpTail->setEnabled(oneScore);
  // Z-DCC has no exact interval and the standardized difference's percentage none either.
  grpLimits->setEnabled(analysis != SingleCaseAnalysis::StandardizedDifference);
}

void OtherAnalysesWindow::TakeSample() {
  const int index = cboSample->currentIndex();
  // Index 0 is None and anything past the list is ignored, so only a real sample is used.
  if (index <= 0 || index > static_cast<int>(model_.Samples().size())) return;
  const SampleSide side = cboSide->currentIndex() == 0 ? SampleSide::Y : SampleSide::X;
  // index - 1 undoes the None entry's place at the front.
  model_.UseSample(model_.Samples()[static_cast<std::size_t>(index - 1)], side);
  ShowFieldTexts();
  ShowReportState();
}

void OtherAnalysesWindow::ShowFieldTexts() {
  for (const CaseField field : kAllCaseFields)
    Field(field)->setText(QString::fromStdString(model_.Text(field)));
}

void OtherAnalysesWindow::Compute() {
  // The notes are taken again right before computing, so the report carries the memo's text as it
  // stands.
  model_.SetNotes(NotesLines(memoNotes->toPlainText().toStdString()));
  std::vector<std::string> warnings;
  RunContext context;
  // Warnings are collected during the run and shown only after the outcome is displayed; a
  // rejection returns first, so that run's warnings are not shown.
  context.onWarning = [&warnings](const std::string& message) { warnings.push_back(message); };
  const OtherAnalysisOutcome outcome = model_.Compute(context);
  // A rejection shows its message and puts the user on the refused field; nothing else changes.
  if (outcome.rejection) return Refuse(*outcome.rejection);
  ShowOutcome(outcome);
  for (const std::string& warning : warnings)
    dialogs_.ShowWarning(this, QString::fromStdString(warning));
}

void OtherAnalysesWindow::ShowOutcome(const OtherAnalysisOutcome& outcome) {
  QString text;
  // Each report line gets its own newline, the last one included.
  for (const std::string& line : outcome.report) text += QString::fromStdString(line) + '\n';
  memoReport->setPlainText(text);
  // The view does not delete the chart it shows when it is given another.
  QChart* previous = chartView->chart();
  // release hands the chart to the view; an outcome without a rejection is expected to carry a
  // distribution, which is dereferenced here.
  chartView->setChart(NewDistributionChart(*outcome.distribution).release());
  delete previous;
  cmdSavePicture->setEnabled(true);
  ShowReportState();
  // With a report log present, the outcome is appended along with its regression, summary and
  // distribution.
  if (setup_.reports)
    setup_.reports->AppendReport(outcome.report, outcome.regression,
                                 SingleCaseExtras{outcome.summary, *outcome.distribution});
  // The viewer collects the report without covering the window that shows it.
  if (setup_.viewer) setup_.viewer->show();
  // raise after the viewer shows keeps this window on top.
  raise();
}

void OtherAnalysesWindow::ShowReportState() { lblOutOfDate->setVisible(model_.ReportOutOfDate()); }

void OtherAnalysesWindow::SavePicture() {
  const auto path = dialogs_.AskSaveFile(
      this, FileKind::PlotImage, {QStringLiteral("distribution.png"), QStringLiteral("*.png")});
  // A cancelled dialog gives no path and nothing is saved.
  if (!path) return;
  SaveViewPng(*chartView, *path);
  statusBar->showMessage(SavedMessage(*path));
}

void OtherAnalysesWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Enter presses the focused button if there is one, else Compute, so Enter in a field
    // computes.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
      else
        cmdCompute->click();
      return;
    case Qt::Key_Escape:
      // Escape closes the window like the Close button.
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void OtherAnalysesWindow::Refuse(const CaseFieldRejection& rejection) {
  const QString message = QString::fromStdString(rejection.message);
  // The rejection's kind picks an information or a warning box.
  if (rejection.kind == MessageKind::Information)
    dialogs_.ShowInformation(this, message);
  else
    dialogs_.ShowWarning(this, message);
  // Focus and selection put the user on the refused entry, ready to type over it.
  Field(rejection.field)->setFocus();
  Field(rejection.field)->selectAll();
}
