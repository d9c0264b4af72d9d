#include "results_viewer/results_viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <stdexcept>
#include <utility>

#include "desktop_models/analysis_options.h"
#include "desktop_models/report_log.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "dialogs/screen_fit.h"
#include "gui_files/atomic_file.h"
#include "gui_files/saved_message.h"
#include "outputs/summary_sentence.h"
#include "plot/plot_window.h"
#include "program_help/program_help.h"
#include "results_viewer/exit_question.h"
#include "results_viewer/memo_text.h"
#include "results_viewer/text_printer.h"
#include "results_viewer/viewer_export.h"

namespace {

// The client area's size when the window opens; the user may make it larger, or smaller down to
// the size that still shows the four buttons side by side.
const QSize kClientSize(792, 554);
const QSize kSmallestClientSize(700, 300);
constexpr int kFormFontPixels = 11;
constexpr int kMemoFontPixels = 12;
constexpr int kButtonFontPixels = 13;
constexpr int kPrintFontPoints = 8;

const QRect kPanel1Geometry(12, 2, 765, 468);
const QRect kMemoGeometry(8, 8, 749, 452);
const QRect kPanel2Geometry(12, 482, 765, 49);
const QRect kSaveOutputGeometry(28, 488, 161, 37);
const QRect kClearResultsGeometry(220, 488, 161, 37);
const QRect kReturnGeometry(411, 488, 161, 37);
const QRect kExitGeometry(603, 488, 161, 37);

const QString kInitialCaption = QStringLiteral("Output");
const QString kProposedFileName = QStringLiteral("results.txt");
const QString kSaveFilter = QStringLiteral("*.txt");
const QString kClearQuestion =
    QStringLiteral("Clear all the text in the results viewer? This cannot be undone.");
const QString kNoSelection = QStringLiteral("You have not selected any text.");
const QString kReportMenuCaption = QStringLiteral("Report &options...");
const QString kProposedPdfName = QStringLiteral("results.pdf");
const QString kProposedHtmlName = QStringLiteral("results.html");
const QString kSummaryCopied = QStringLiteral("Summary sentence copied to the clipboard.");
// Long enough to be read, short enough not to be taken for news later.
constexpr int kStatusMessageMs = 5000;

QFont PixelFont(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

// The client area tells the window when its size changes, so that the controls follow it.
class ClientArea : public QWidget {
 public:
  ClientArea(QWidget* parent, std::function<void(QSize)> resized)
      : QWidget(parent), resized_(std::move(resized)) {}
  QSize sizeHint() const override { return kClientSize; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    resized_(event->size());
  }

 private:
  std::function<void(QSize)> resized_;
};

// A button of the row keeps its centre at the same fraction of the window's width.
QRect ButtonPlace(const QRect& place, QSize client) {
  const int centre = (2 * place.center().x() + 1) * client.width() / (2 * kClientSize.width());
  const int drop = client.height() - kClientSize.height();
  return {centre - place.width() / 2, place.y() + drop, place.width(), place.height()};
}

QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow, const QRect& place) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setGeometry(place);
  return panel;
}

}  // namespace

TfrmTemplateResults::TfrmTemplateResults(Dialogs& dialogs, ReportLog& reports,
                                         AnalysisOptions& options, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dialogs_(dialogs),
      reports_(reports),
      options_(options),
      lastSavePath_(kProposedFileName) {
  setObjectName("frmTemplateResults");
  setWindowTitle(kInitialCaption);
  setFont(PixelFont(QApplication::font().family(), kFormFontPixels));
  BuildMenu();
  BuildControls();
  // The window opens with its client area at the default size, below the menu bar.
  resize(sizeHint());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  FormCreate();
  FitToScreen(*this);
}

void TfrmTemplateResults::BuildMenu() {
  QMenu* file1 = menuBar()->addMenu(QStringLiteral("&Printer options..."));
  file1->setObjectName("File1");
  mnuPrint = file1->addAction(QStringLiteral("Print &All"));
  mnuPrint->setObjectName("mnuPrint");
  mnuPrintSelection = file1->addAction(QStringLiteral("Print &Selection"));
  mnuPrintSelection->setObjectName("mnuPrintSelection");
  connect(mnuPrint, &QAction::triggered, this, &TfrmTemplateResults::mnuPrintClick);
  connect(mnuPrintSelection, &QAction::triggered, this,
          &TfrmTemplateResults::mnuPrintSelectionClick);
  BuildReportMenu();
  BuildHelpMenu();
  // F10 opens the menu bar, as in other desktop programs; Alt with a caption's letter opens a menu.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, [this] {
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(menuBar()->actions().constFirst());
  });
}

void TfrmTemplateResults::BuildHelpMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Help"));
  menu->setObjectName("mnuHelp");
  QAction* manual = menu->addAction(QStringLiteral("&Manual"));
  manual->setObjectName("mnuManual");
  manual->setShortcut(QKeySequence::HelpContents);
  connect(manual, &QAction::triggered, this,
          [this] { RunGuarded(dialogs_, this, [this] { OpenManual(dialogs_, this); }); });
  QAction* cite = menu->addAction(QStringLiteral("How to &Cite"));
  cite->setObjectName("mnuCite");
  connect(cite, &QAction::triggered, this,
          [this] { RunGuarded(dialogs_, this, [this] { ShowCitationBox(dialogs_, this); }); });
  QAction* about = menu->addAction(QStringLiteral("&About Quenlock"));
  about->setObjectName("mnuAbout");
  connect(about, &QAction::triggered, this,
          [this] { RunGuarded(dialogs_, this, [this] { ShowAboutBox(dialogs_, this); }); });
}

// One line per item, so the menu grows by a line.
void TfrmTemplateResults::BuildReportMenu() {
  QMenu* menu = menuBar()->addMenu(kReportMenuCaption);
  menu->setObjectName("mnuReportOptions");
  mnuCopySummary = AddMenuItem(menu, "mnuCopySummary", QStringLiteral("Copy summary sentence"),
                               &TfrmTemplateResults::mnuCopySummaryClick);
  mnuCopySummary->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  mnuShowPlot = AddMenuItem(menu, "mnuShowPlot", QStringLiteral("Show plot\u2026"),
                            &TfrmTemplateResults::mnuShowPlotClick);
  mnuSaveAsPdf = AddMenuItem(menu, "mnuSaveAsPdf", QStringLiteral("Save as PDF\u2026"),
                             &TfrmTemplateResults::mnuSaveAsPdfClick);
  mnuSaveAsHtml = AddMenuItem(menu, "mnuSaveAsHtml", QStringLiteral("Save as HTML\u2026"),
                              &TfrmTemplateResults::mnuSaveAsHtmlClick);
  menu->addSeparator();  // the options below change what the items above produce
  mnuPlotsInPdf =
      AddMenuItem(menu, "mnuPlotsInPdf", QStringLiteral("Include plots in PDF"), nullptr);
  mnuPlotsInPdf->setCheckable(true);
  mnuExactProbabilities =
      AddMenuItem(menu, "mnuExactProbabilities", QStringLiteral("Exact probabilities"), nullptr);
  mnuExactProbabilities->setCheckable(true);
  const auto showMode = [this] {
    mnuExactProbabilities->setChecked(options_.Mode() == ProbabilityMode::Exact);
  };
  showMode();
  optionsWatch_ = options_.OnChange(showMode);
  connect(mnuExactProbabilities, &QAction::toggled, this, [this](bool checked) {
    options_.SetMode(checked ? ProbabilityMode::Exact : ProbabilityMode::Default);
  });
  // A trigger is the user's own change, and comes after the toggle has set the mode.
  connect(mnuExactProbabilities, &QAction::triggered, this,
          &TfrmTemplateResults::probabilityModeChosen);
}

QAction* TfrmTemplateResults::AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                                          void (TfrmTemplateResults::*handler)()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (handler) connect(action, &QAction::triggered, this, handler);
  return action;
}

void TfrmTemplateResults::EnableReportItems() {
  const bool hasReport = reports_.LatestReport() != nullptr || reports_.LatestExtras() != nullptr;
  for (QAction* item : {mnuCopySummary, mnuShowPlot}) item->setEnabled(hasReport);
  for (QAction* item : {mnuSaveAsPdf, mnuSaveAsHtml}) item->setEnabled(reports_.HasText());
}

void TfrmTemplateResults::BuildControls() {
  auto* client = new ClientArea(this, [this](QSize size) { PlaceControls(size); });
  client->setMinimumSize(kSmallestClientSize);

  Panel1 = MakePanel(client, "Panel1", QFrame::Raised, kPanel1Geometry);
  memoResults = new QPlainTextEdit(Panel1);
  memoResults->setObjectName("memoResults");
  memoResults->setAccessibleName(QStringLiteral("Reports"));
  memoResults->setAccessibleDescription(QStringLiteral("The reports of this session, newest last"));
  memoResults->setGeometry(kMemoGeometry);
  QFont memoFont =
      PixelFont(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), kMemoFontPixels);
  // Whole-pixel character widths: the report's longest lines then fit the memo's default width.
  memoFont.setHintingPreference(QFont::PreferFullHinting);
  memoResults->setFont(memoFont);
  memoResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoResults->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves on to the buttons, as in any dialog; the memo is for reading and light editing.
  memoResults->setTabChangesFocus(true);
  QPalette palette = memoResults->palette();
  palette.setColor(QPalette::Text, Qt::black);
  // The selection stays visible while the buttons or the menu have the focus.
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  memoResults->setPalette(palette);

  Panel2 = MakePanel(client, "Panel2", QFrame::Sunken, kPanel2Geometry);
  QFont buttonFont = PixelFont(QApplication::font().family(), kButtonFontPixels);
  buttonFont.setBold(true);
  const auto makeButton = [&](const char* name, const QString& caption, const QRect& place,
                              void (TfrmTemplateResults::*handler)()) {
    auto* button = new QPushButton(caption, client);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(buttonFont);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
  };
  cmdSaveOutput = makeButton("cmdSaveOutput", QStringLiteral("&Save Output"), kSaveOutputGeometry,
                             &TfrmTemplateResults::cmdSaveOutputClick);
  cmdClearResults = makeButton("cmdClearResults", QStringLiteral("&Clear Results"),
                               kClearResultsGeometry, &TfrmTemplateResults::cmdClearResultsClick);
  cmdReturn = makeButton("cmdReturn", QStringLiteral("Return to &Worksheet"), kReturnGeometry,
                         &TfrmTemplateResults::cmdReturnClick);
  cmdExit = makeButton("cmdExit", QStringLiteral("E&xit"), kExitGeometry,
                       &TfrmTemplateResults::cmdExitClick);

  setTabOrder(memoResults, cmdSaveOutput);
  setTabOrder(cmdSaveOutput, cmdClearResults);
  setTabOrder(cmdClearResults, cmdReturn);
  setTabOrder(cmdReturn, cmdExit);
  cmdReturn->setFocus();
  // Below the client area: where the viewer says what a menu item did.
  statusBar()->setObjectName("statusBar");
  setCentralWidget(client);  // only now: its first resize places the controls made above
}

// The memo takes all that the client area grows or shrinks by; the button row keeps to the bottom.
void TfrmTemplateResults::PlaceControls(QSize client) {
  const QSize growth = client - kClientSize;
  const auto grown = [&growth](const QRect& place) {
    return place.adjusted(0, 0, growth.width(), growth.height());
  };
  Panel1->setGeometry(grown(kPanel1Geometry));
  memoResults->setGeometry(grown(kMemoGeometry));
  Panel2->setGeometry(
      kPanel2Geometry.translated(0, growth.height()).adjusted(0, 0, growth.width(), 0));
  cmdSaveOutput->setGeometry(ButtonPlace(kSaveOutputGeometry, client));
  cmdClearResults->setGeometry(ButtonPlace(kClearResultsGeometry, client));
  cmdReturn->setGeometry(ButtonPlace(kReturnGeometry, client));
  cmdExit->setGeometry(ButtonPlace(kExitGeometry, client));
}

void TfrmTemplateResults::FollowLog() {
  appendWatch_ = reports_.OnAppend([this](const std::string& text) { ShowAppended(text); });
  clearWatch_ = reports_.OnClear([this] {
    const QScopedValueRollback showing(showingLog_, true);
    memoResults->clear();
  });
  changeWatch_ = reports_.OnChange([this] { EnableReportItems(); });
  connect(memoResults->document(), &QTextDocument::contentsChange, this,
          [this](int position, int removed, int added) {
            if (!showingLog_) TakeEdit(position, removed, added);
          });
}

void TfrmTemplateResults::ShowAppended(const std::string& text) {
  const QScopedValueRollback showing(showingLog_, true);
  QTextCursor cursor(memoResults->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QString::fromStdString(text));
  memoResults->setTextCursor(cursor);
  memoResults->ensureCursorVisible();
}

// A document names the span an edit replaced, which the log takes with the span's new text; the
// log keeps only what really differs, should the span be wider than the change. When the numbers
// do not add up to the memo's new length (a document reports some changes in two steps, or one
// position past its end), the log takes the memo's whole text, which it compares the same way.
void TfrmTemplateResults::TakeEdit(int position, int removed, int added) {
  const auto length = static_cast<std::size_t>(memoResults->document()->characterCount() - 1);
  const std::size_t held = reports_.Length();
  const auto from = static_cast<std::size_t>(position);
  const auto gone = static_cast<std::size_t>(removed);
  if (from + gone > held || held - gone + static_cast<std::size_t>(added) != length) {
    reports_.Replace(0, held, memoResults->toPlainText().toStdString());
    return;
  }
  QTextCursor cursor(memoResults->document());
  cursor.setPosition(position);
  cursor.setPosition(position + added, QTextCursor::KeepAnchor);
  reports_.Replace(from, gone, PlainSelection(cursor).toStdString());
}

void TfrmTemplateResults::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FormShow();
}

void TfrmTemplateResults::closeEvent(QCloseEvent* event) {
  // Without a close box the window is left only through its buttons; a close asked for by the
  // window system would otherwise end the program with the worksheet hidden. The program's own
  // closing at exit is not spontaneous and goes through.
  if (event->spontaneous())
    event->ignore();
  else
    QMainWindow::closeEvent(event);
}

void TfrmTemplateResults::FormCreate() {
  memoResults->setPlainText(QString::fromStdString(reports_.Text()));
  FollowLog();
  EnableReportItems();
}

void TfrmTemplateResults::FormShow() {
  raise();
  activateWindow();
}

void TfrmTemplateResults::cmdSaveOutputClick() {
  RunGuarded(dialogs_, this, [this] {
    const auto path = dialogs_.AskSaveFile(this, FileKind::Report, {lastSavePath_, kSaveFilter});
    if (!path) return;
    lastSavePath_ = *path;
    WriteFileAtomically(*path, SavedFileText(QString::fromStdString(reports_.Text())).toUtf8());
    reports_.KeptWhole();
    statusBar()->showMessage(SavedMessage(*path));
  });
}

void TfrmTemplateResults::cmdClearResultsClick() {
  RunGuarded(dialogs_, this, [this] {
    if (reports_.HasText() && !dialogs_.ConfirmDiscard(this, kClearQuestion)) return;
    reports_.Clear();
  });
}

void TfrmTemplateResults::cmdReturnClick() {
  RunGuarded(dialogs_, this, [this] {
    hide();
    emit returnToWorksheet();
  });
}

void TfrmTemplateResults::cmdExitClick() {
  RunGuarded(dialogs_, this, [this] {
    if (ConfirmExit(dialogs_, this, reports_)) emit exitConfirmed();
  });
}

void TfrmTemplateResults::mnuPrintClick() {
  RunGuarded(dialogs_, this, [this] {
    if (PrintText(QString::fromStdString(reports_.Text()))) reports_.KeptWhole();
  });
}

void TfrmTemplateResults::mnuPrintSelectionClick() {
  RunGuarded(dialogs_, this, [this] {
    const QTextCursor cursor = memoResults->textCursor();
    if (!cursor.hasSelection()) {
      dialogs_.ShowWarning(this, kNoSelection);
      return;
    }
    PrintText(PlainSelection(cursor));
  });
}

bool TfrmTemplateResults::PrintText(const QString& text) {
  const std::unique_ptr<QPrinter> printer = dialogs_.AskPrinter(this);
  if (!printer) return false;
  PrintPlainText(*printer, PrintFont(), text + QChar('\n'));
  return true;
}

QFont TfrmTemplateResults::PrintFont() const {
  QFont font = memoResults->font();
  font.setPointSize(kPrintFontPoints);
  return font;
}

std::optional<QString> TfrmTemplateResults::AskExportPath(FileKind kind,
                                                          const QString& proposedName) {
  const QString filter = QStringLiteral("*.") + proposedName.section(QChar('.'), -1);
  return dialogs_.AskSaveFile(this, kind, {proposedName, filter});
}

void TfrmTemplateResults::mnuCopySummaryClick() {
  RunGuarded(dialogs_, this, [this] {
    const ReportedCase* latest = reports_.LatestReport();
    const SingleCaseExtras* extras = reports_.LatestExtras();
    if (latest == nullptr && extras == nullptr) return;
    const SummarySentence sentence = latest ? SummarizeCase(*latest) : extras->summary;
    dialogs_.CopyToClipboard(QString::fromStdString(sentence.plain),
                             QString::fromStdString(sentence.html));
    statusBar()->showMessage(kSummaryCopied, kStatusMessageMs);
  });
}

void TfrmTemplateResults::mnuShowPlotClick() {
  RunGuarded(dialogs_, this, [this] {
    // The regression's plot where the report has one; the picture of the other analyses else.
    PlotWindow* window = nullptr;
    if (const ReportedCase* latest = reports_.LatestReport())
      window = new PlotWindow(dialogs_, *latest, this);
    else if (const SingleCaseExtras* extras = reports_.LatestExtras())
      window = new PlotWindow(dialogs_, extras->distribution, this);
    if (window) window->show();
  });
}

void TfrmTemplateResults::mnuSaveAsPdfClick() {
  RunGuarded(dialogs_, this, [this] {
    const auto path = AskExportPath(FileKind::PdfExport, kProposedPdfName);
    if (!path) return;
    SaveViewerPdf(*path, windowTitle(), PrintFont(), reports_.Sections(),
                  mnuPlotsInPdf->isChecked());
    reports_.KeptWhole();
    statusBar()->showMessage(SavedMessage(*path));
  });
}

void TfrmTemplateResults::mnuSaveAsHtmlClick() {
  RunGuarded(dialogs_, this, [this] {
    const auto path = AskExportPath(FileKind::HtmlExport, kProposedHtmlName);
    if (!path) return;
    SaveViewerHtml(*path, windowTitle(), reports_.Sections());
    reports_.KeptWhole();
    statusBar()->showMessage(SavedMessage(*path));
  });
}
