/*
 * Builds the worksheet window and handles its creation, showing, Exit, Clear Data and the notes
 * memo. The constructor fixes the size, centres the window, builds the controls and connects the
 * handlers, then runs FormCreate, which resets the controls, copies the setup's configuration into
 * the shared state, shows or hides the grid and loads the saved inputs. FormShow then puts the
 * focus after what was restored. An event filter on the notes memo grows it to kNotesEditHeight
 * when it shows more than one line or Return or Enter is released, and shrinks it to
 * kNotesRestHeight when the focus leaves.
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

#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "results/results_viewer.h"
#include "worksheet/latin1_text.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/saved_inputs_file.h"
#include "worksheet/text_limit.h"

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 573;
constexpr int kNotesRestHeight = 25;
constexpr int kNotesEditHeight = 70;
// Longer descriptions need a scroll bar to be read whole.
constexpr int kDescriptionFitsChars = 550;

}  // namespace

TfrmTemplate::TfrmTemplate(Dialogs& dialogs, WorksheetSetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      setup_(std::move(setup)) {
  // Without a supplied action, a confirmed Exit ends the Qt event loop.
  if (!setup_.quitApplication) setup_.quitApplication = [] { QCoreApplication::quit(); };
  setObjectName(QStringLiteral("frmTemplate"));
  setFixedSize(kClientWidth, kClientHeight);
  // primaryScreen can be null when no screen is attached; the window then stays where it was
  // placed.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  BuildControls();
  ConnectHandlers();
  FormCreate();
}

TfrmTemplate::~TfrmTemplate() { disconnect(focusWatch_); }

void TfrmTemplate::SetResultsViewer(TfrmTemplateResults* viewer) {
  viewer_ = viewer;
  // The viewer's returnToWorksheet signal shows the worksheet again, which Compute hides when the
  // report appears.
  connect(viewer_, &TfrmTemplateResults::returnToWorksheet, this, [this] { show(); });
}

void TfrmTemplate::ConnectHandlers() {
  connect(cmdCompute, &QPushButton::clicked, this, &TfrmTemplate::cmdComputeClick);
  connect(btnclearData, &QPushButton::clicked, this, &TfrmTemplate::btnclearDataClick);
  connect(ExitBtn, &QPushButton::clicked, this, &TfrmTemplate::ExitBtnClick);
  connect(DescripFld, &QPlainTextEdit::textChanged, this, &TfrmTemplate::DescripFldChange);
  connect(cmdHelp, &QPushButton::clicked, this, &TfrmTemplate::cmdHelpClick);
  connect(cmdReturn, &QPushButton::clicked, this, &TfrmTemplate::cmdReturnClick);
  connect(cmdCaseSeries, &QPushButton::clicked, this, &TfrmTemplate::cmdCaseSeriesClick);
  connect(btnSamples, &QPushButton::clicked, this, &TfrmTemplate::btnSamplesClick);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TfrmTemplate::WatchFocus);
  memoComments->installEventFilter(this);
}

void TfrmTemplate::FormCreate() {
  RunGuarded(dialogs_, this, [this] {
    pnlHelp->hide();
    cmdReturn->hide();
    memoComments->clear();
    state_.CorrMatrix = {};
    for (NumericEdit* field : fields_) field->clear();
    lblGridColumnsTitle->hide();
    lblItems->hide();
    for (QLabel* heading : lblCol) heading->hide();
    setWindowTitle(Latin1(ProgramTitle));
    DescripFld->setPlainText(Latin1(kDescription));
    for (int index = 0; index < NumFields; ++index)
      labels_[index]->setText(Latin1(kFieldPrompts[index]));
    DescribeForScreenReaders();
    Label9->setText(QStringLiteral("Input 8 :"));
    // The configuration is copied before the lines below read it; grid dimensions start from it
    // and may be replaced by LoadPreviousData.
    state_.config = setup_.config;
    state_.GridCols = state_.config.GridCols;
    state_.GridRows = state_.config.GridRows;
    lblGridColumnsTitle->setText(QStringLiteral("Column names"));
    cmdHelp->setVisible(state_.config.UseMatrix);
    if (state_.config.UseGrid) {
      grdData->show();
      grdData->move(grdData->x(), 200);
    } else {
      grdData->hide();
    }
    LoadPreviousData();
  });
}

void TfrmTemplate::ApplyInputVisibility() {
  const int numInputs = state_.config.NumInputs;
  for (int k = 1; k <= NumFields; ++k) {
    // Fields 1-7 show once NumInputs reaches their number, field 8 only when NumInputs is exactly
    // 8; NumInputs 7 shows fields 1-7, and so does NumInputs 9.
    const bool visible = k < NumFields ? numInputs >= k : numInputs == NumFields;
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
  // With field 1 empty, as on a first run, typing starts there and the rest is skipped.
  if (InputField(1)->text().isEmpty()) {
    InputField(1)->setFocus();
    return;
  }
  raise();
  activateWindow();
  // The focus goes to the first field past the restored ones: NumSavedInputs 6 focuses field 7, or
  // field 6 when field 7 is hidden. A count outside 1-7 leaves the focus where it is.
  const int k = state_.config.NumSavedInputs;
  if (k < 1 || k > NumFields - 1) return;
  NumericEdit* next = InputField(k + 1);
  (next->isHidden() ? InputField(k) : next)->setFocus();
}

void TfrmTemplate::ExitBtnClick() {
  RunGuarded(dialogs_, this, [this] {
    if (dialogs_.Confirm(this, QStringLiteral("Exit from program?"))) setup_.quitApplication();
  });
}

void TfrmTemplate::btnclearDataClick() {
  RunGuarded(dialogs_, this, [this] {
    for (NumericEdit* field : fields_) field->clear();
    memoComments->clear();
    // The saved file goes too, so a restart does not bring back the cleared values.
    DeleteFileQuietly(setup_.savedInputsPath);
    state_.CorrMatrix = {};
    EmptyGridCells();
    InputField(1)->setFocus();
  });
}

void TfrmTemplate::DescripFldChange() {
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
  // The event is passed on rather than consumed, so the memo still receives its focus and key
  // events.
  return QWidget::eventFilter(watched, event);
}

void TfrmTemplate::memoCommentsEnter() {
  if (VisibleLineCount(*memoComments) > 1) memoComments->setFixedHeight(kNotesEditHeight);
}

void TfrmTemplate::memoCommentsKeyUp(int key) {
  if (VisibleLineCount(*memoComments) > 1 || key == Qt::Key_Return || key == Qt::Key_Enter)
    memoComments->setFixedHeight(kNotesEditHeight);
}

void TfrmTemplate::memoCommentsExit() { memoComments->setFixedHeight(kNotesRestHeight); }

void TfrmTemplate::FocusField(int k) {
  InputField(k)->setFocus();
  // A field that already has the focus gets no focus-in event and so no selection from
  // NumericEdit; selecting here highlights it either way.
  InputField(k)->selectAll();
}

std::array<std::string, NumFields> TfrmTemplate::FieldTexts() const {
  std::array<std::string, NumFields> texts;
  for (int index = 0; index < NumFields; ++index)
    texts[index] = fields_[index]->text().toStdString();
  return texts;
}
