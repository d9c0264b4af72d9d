/*
 * Builds, shows and runs the worksheet window's own controls, and keeps them and the model in step
 * in both directions. The constructor's order matters: the controls must exist before the handlers
 * and the model bindings reach them, and FollowModel must run before FormCreate, so that inputs
 * loaded into the model by LoadPreviousData reach the fields through ShowModel. Text typed into a
 * control goes to the model through its change signal, and the model's change signal calls
 * ShowModel. Because ShowModel only sets what differs, an edit that comes back from the model
 * stops after one round. Exit and Clear Data ask before acting, and the notes memo grows while it
 * is being edited.
 */
#include "worksheet/worksheet_form.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "desktop_models/field_rules.h"
#include "desktop_models/report_log.h"
#include "desktop_models/worksheet_model.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "dialogs/screen_fit.h"
#include "program_help/program_help.h"
#include "results_viewer/exit_question.h"
#include "results_viewer/results_viewer.h"
#include "worksheet/latin1_text.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/radio_group.h"
#include "worksheet/saved_inputs_file.h"
#include "worksheet/text_limit.h"

namespace {

// The window's fixed client size; the constructor passes it to setFixedSize.
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 573;
// The notes memo's one-line height when it is not focused, matching its 25-pixel height in the
// layout; kNotesEditHeight is its height while it is being edited.
constexpr int kNotesRestHeight = 25;
constexpr int kNotesEditHeight = 70;
// Longer descriptions need a scroll bar to be read whole.
constexpr int kDescriptionFitsChars = 550;

}  // namespace

TfrmTemplate::TfrmTemplate(Dialogs& dialogs, WorksheetModel& model, ReportLog& reports,
                           WorksheetSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      model_(model),
      reports_(reports),
      setup_(std::move(setup)) {
  // A setup with no quit action falls back to ending the Qt event loop, so a confirmed Exit always
  // has something to call.
  if (!setup_.quitApplication) setup_.quitApplication = [] { QCoreApplication::quit(); };
  setObjectName(QStringLiteral("frmTemplate"));
  setFixedSize(kClientWidth, kClientHeight);
  // With no primary screen the window stays where Qt put it and is not centred.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  BuildControls();
  ConnectHandlers();
  FollowModel();
  FollowReports();
  FormCreate();
  FitToScreen(*this);
}

// A cell editor still open when the window goes commits its text from the widgets' own
// destruction, after this object's members are gone; the grid must not reach the model then.
TfrmTemplate::~TfrmTemplate() {
  disconnect(focusWatch_);
  grdData->disconnect(this);
}

void TfrmTemplate::SetResultsViewer(TfrmTemplateResults* viewer) {
  viewer_ = viewer;
  connect(viewer_, &TfrmTemplateResults::returnToWorksheet, this, [this] { show(); });
  connect(viewer_, &TfrmTemplateResults::probabilityModeChosen, this,
          &TfrmTemplate::OfferRecompute);
}

void TfrmTemplate::ConnectHandlers() {
  connect(cmdCompute, &QPushButton::clicked, this, &TfrmTemplate::cmdComputeClick);
  connect(btnclearData, &QPushButton::clicked, this, &TfrmTemplate::btnclearDataClick);
  connect(ExitBtn, &QPushButton::clicked, this, &TfrmTemplate::ExitBtnClick);
  connect(DescripFld, &QPlainTextEdit::textChanged, this, &TfrmTemplate::DescripFldChange);
  connect(cmdHelp, &QPushButton::clicked, this, &TfrmTemplate::cmdHelpClick);
  connect(cmdReturn, &QPushButton::clicked, this, &TfrmTemplate::cmdReturnClick);
  connect(cmdCaseSeries, &QPushButton::clicked, this, &TfrmTemplate::cmdCaseSeriesClick);
  connect(cmdOtherAnalyses, &QPushButton::clicked, this, &TfrmTemplate::cmdOtherAnalysesClick);
  connect(btnSamples, &QPushButton::clicked, this, &TfrmTemplate::btnSamplesClick);
  connect(cmdResults, &QPushButton::clicked, this, &TfrmTemplate::cmdResultsClick);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TfrmTemplate::WatchFocus);
  // Lets eventFilter see the notes memo's focus and key-release events, which drive its height.
  memoComments->installEventFilter(this);
  AddManualKey(dialogs_, this);
}

// Every edit of a control goes to the model at once; every change of the model, whoever made
// it, is shown. Showing sets only what differs, so an edit coming back changes nothing.
void TfrmTemplate::FollowModel() {
  // Fields are numbered from 1; InputField reads fields_.at(k - 1), so a 0 would throw.
  for (int k = 1; k <= NumFields; ++k) {
    connect(InputField(k), &QLineEdit::textChanged, this,
            [this, k](const QString& text) { model_.SetFieldText(k, text.toStdString()); });
  }
  connect(memoComments, &QPlainTextEdit::textChanged, this,
          [this] { model_.SetNotes(memoComments->toPlainText().toStdString()); });
  connect(grdData, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
    // Column 0 holds the row numbers, so edits there never reach the model.
    if (cell->column() > 0)
      model_.SetGridCell(cell->row(), cell->column(), cell->text().toStdString());
  });
  connect(RadioGroup1, &RadioGroup::itemChosen, this,
          [this](int index) { model_.Options().SetLimits(static_cast<LimitsChoice>(index)); });
  modelWatch_ = model_.OnChange([this] { ShowModel(); });
  optionsWatch_ = model_.Options().OnChange([this] { ShowModel(); });
}

void TfrmTemplate::ShowModel() {
  for (int k = 1; k <= NumFields; ++k) {
    const QString text = QString::fromStdString(model_.FieldText(k));
    if (InputField(k)->text() != text) InputField(k)->setText(text);
  }
  const QString notes = QString::fromStdString(model_.Notes());
  if (memoComments->toPlainText() != notes) memoComments->setPlainText(notes);
  // The grid's cells are refreshed only when the template uses the grid.
  if (model_.Config().UseGrid) ShowGridCells();
  // While a matrix is loaded, the main button reads Continue instead of Compute.
  cmdCompute->setText(model_.MatrixLoaded() ? QStringLiteral("&Continue")
                                            : QStringLiteral("&Compute"));
  RadioGroup1->SetItemIndex(static_cast<int>(model_.Options().Limits()));
}

void TfrmTemplate::FormCreate() {
  pnlHelp->hide();
  cmdReturn->hide();
  lblGridColumnsTitle->hide();
  lblItems->hide();
  for (QLabel* heading : lblCol) heading->hide();
  setWindowTitle(Latin1(kWindowTitle));
  DescripFld->setPlainText(Latin1(kDescription) + QStringLiteral("  ") + VersionSentence());
  for (int k = 1; k <= NumFields; ++k) InputLabel(k)->setText(Latin1(kFieldPrompts[k - 1]));
  DescribeForScreenReaders();
  Label9->setText(QStringLiteral("Input 8 :"));
  lblGridColumnsTitle->setText(Latin1(kGridColumnsTitle));
  cmdHelp->setVisible(model_.Config().UseMatrix);
  if (model_.Config().UseGrid) {
    grdData->show();
    grdData->move(grdData->x(), 200);
  } else {
    grdData->hide();
  }
  // The controls show the model's state before the saved inputs are loaded. A failure to load
  // reaches the error box, and the window is still built.
  ShowModel();
  RunGuarded(dialogs_, this, [this] { LoadPreviousData(); });
}

void TfrmTemplate::ApplyInputVisibility() {
  for (int k = 1; k <= NumFields; ++k) {
    const bool visible = IsFieldShown(model_.Config(), k);
    InputField(k)->setVisible(visible);
    InputLabel(k)->setVisible(visible);
  }
}

void TfrmTemplate::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window restored from the task bar is not being shown anew.
  if (!event->spontaneous()) RunGuarded(dialogs_, this, [this] { FormShow(); });
}

void TfrmTemplate::FormShow() {
  // An empty first field takes the focus. Otherwise the window is brought forward and the field
  // after the restored ones gets the focus; if there is no such field, the focus stays where it
  // was.
  if (InputField(1)->text().isEmpty()) {
    InputField(1)->setFocus();
    return;
  }
  raise();
  activateWindow();
  if (const auto k = FieldAfterRestoredOnes(model_.Config())) InputField(*k)->setFocus();
}

void TfrmTemplate::ExitBtnClick() {
  RunGuarded(dialogs_, this, [this] {
    if (ConfirmExit(dialogs_, this, reports_)) setup_.quitApplication();
  });
}

void TfrmTemplate::btnclearDataClick() {
  RunGuarded(dialogs_, this, [this] {
    // The question is asked only when there is data to lose; an empty worksheet is cleared without
    // asking.
    if (model_.HasData() &&
        !dialogs_.ConfirmDiscard(this, QStringLiteral("Clear every field and the notes? The saved "
                                                      "inputs are deleted too.\rThe sample "
                                                      "library is not touched.")))
      return;
    model_.ClearData();
    // Deleting the saved-inputs file keeps the next start from restoring what was just cleared.
    DeleteFileQuietly(setup_.savedInputsPath);
    InputField(1)->setFocus();
  });
}

void TfrmTemplate::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took (a numeric field, a choice of limits) computes, as a dialog's
  // default button would.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only a bare Enter computes, so Shift+Enter and other combinations go to the base class. A
  // focused button takes Enter itself because it is auto-default, so its key press never reaches
  // this handler.
  if (enter && event->modifiers() == Qt::NoModifier && cmdCompute->isVisible() &&
      cmdCompute->isEnabled()) {
    cmdCompute->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TfrmTemplate::DescripFldChange() {
  // For example, a description of 551 characters gets a scroll bar that is always shown, while one
  // of 550 characters gets none.
  const bool needsScrollBar = DescripFld->toPlainText().size() > kDescriptionFitsChars;
  DescripFld->setVerticalScrollBarPolicy(needsScrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
}

bool TfrmTemplate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == memoComments) {
    switch (event->type()) {
      case QEvent::FocusIn:
        memoCommentsEnter();
        break;
      case QEvent::FocusOut:
        memoCommentsExit();
        break;
      case QEvent::KeyRelease:
        memoCommentsKeyUp(static_cast<QKeyEvent*>(event)->key());
        break;
      default:
        break;
    }
  }
  // The filter only watches: it returns the base class's answer, so the memo still receives its
  // focus and key events.
  return QWidget::eventFilter(watched, event);
}

void TfrmTemplate::memoCommentsEnter() {
  // The memo grows on entry only when its text already spans more than one visible line; a
  // one-line note keeps its resting height.
  if (VisibleLineCount(*memoComments) > 1) memoComments->setFixedHeight(kNotesEditHeight);
}

void TfrmTemplate::memoCommentsKeyUp(int key) {
  // Enter grows the memo even before the text wraps, because a new line is about to begin.
  if (VisibleLineCount(*memoComments) > 1 || key == Qt::Key_Return || key == Qt::Key_Enter)
    memoComments->setFixedHeight(kNotesEditHeight);
}

// On leaving, the memo always shrinks back to one line, whatever it holds.
void TfrmTemplate::memoCommentsExit() { memoComments->setFixedHeight(kNotesRestHeight); }

void TfrmTemplate::FocusField(int k) {
  InputField(k)->setFocus();
  // Selecting the field's text lets the user's next keystroke replace the rejected value.
  InputField(k)->selectAll();
}
