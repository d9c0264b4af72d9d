// The worksheet's controls with the names, places, sizes and settings of the form's design.

#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>

#include "number_keys/decimal_comma.h"
#include "worksheet/grid_metrics.h"
#include "worksheet/latin1_text.h"
#include "worksheet/matrix_help_texts.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/radio_group.h"
#include "worksheet/text_limit.h"
#include "worksheet/worksheet_form.h"

namespace {

constexpr int kFormFontPixels = 13;
constexpr int kNotesFontPixels = 12;
constexpr int kHelpButtonFontPixels = 16;
constexpr int kSmallCourierPixels = 13;
constexpr int kLargeCourierPixels = 15;
constexpr int kNotesMaxLength = 250;
// The notes caption must end before the notes memo begins, whatever the desktop's sans font.
constexpr int kNotesCaptionRoom = 112 - 12 - 6 - 2;
constexpr int kSmallestCaptionPixels = 9;

// The eight numeric fields stand in one column, 40 pixels apart; each label sits 4 pixels lower
// than its field so the texts line up.
constexpr int kFieldLeft = 704;
constexpr int kFieldWidth = 56;
constexpr int kFieldHeight = 24;
constexpr int kFirstFieldTop = 32;
constexpr int kFieldSpacing = 40;
constexpr int kLabelLeft = 240;
constexpr int kLabelDrop = 4;
constexpr int kLabelHeight = 16;
constexpr std::array<int, NumFields> kLabelWidths = {457, 497, 441, 409, 449, 495, 495, 495};

constexpr int kHeadingWidth = 53;
constexpr int kHeadingHeight = 33;

const QColor kNavy(0, 0, 128);

template <typename W>
W* Make(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QString FixedFamily() { return QFontDatabase::systemFont(QFontDatabase::FixedFont).family(); }

QFont BoldOf(const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  return bold;
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// A read-only memo on the button-face background that Tab passes by.
void MakeReadOnlyMemo(QPlainTextEdit* memo) {
  memo->setReadOnly(true);
  memo->setFocusPolicy(Qt::ClickFocus);
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  memo->setPalette(palette);
}

// Wide fonts would run the caption under its neighbour; a smaller size keeps it whole.
void ShrinkToWidth(QLabel* label, int maxWidth) {
  QFont font = label->font();
  while (label->sizeHint().width() > maxWidth && font.pixelSize() > kSmallestCaptionPixels) {
    font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
  }
  label->adjustSize();
}

template <std::size_t N>
QString JoinLines(const std::array<std::string_view, N>& lines) {
  QStringList joined;
  for (std::string_view line : lines) joined.push_back(Latin1(line));
  return joined.join(QChar('\n'));
}

void MakeBorderless(QPlainTextEdit* memo) { memo->setFrameShape(QFrame::NoFrame); }

QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow) {
  auto* panel = Make<QFrame>(parent, name);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(shadow);
  return panel;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, bool bold) {
  auto* button = Make<QPushButton>(parent, name);
  button->setText(QString::fromLatin1(caption));
  // Enter presses the focused button, as Space does.
  button->setAutoDefault(true);
  if (bold) button->setFont(BoldOf(button->font()));
  return button;
}

// A key that presses the button, besides the Alt letter of its caption. The button's own
// shortcut is that letter: setting another in its place would leave Alt with the letter to the
// focused field. The key does nothing while the button is hidden.
void AddPressKey(QPushButton* button, const QKeySequence& key) {
  auto* shortcut = new QShortcut(key, button);
  QObject::connect(shortcut, &QShortcut::activated, button, [button] {
    if (button->isVisible() && button->isEnabled()) button->click();
  });
}

}  // namespace

void TfrmTemplate::BuildControls() {
  QFont formFont = font();
  formFont.setPixelSize(kFormFontPixels);
  setFont(formFont);

  DescripFld = Make<QPlainTextEdit>(this, "DescripFld");
  DescripFld->setGeometry(12, 7, 768, 94);
  MakeReadOnlyMemo(DescripFld);
  DescripFld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Panel3 = MakePanel(this, "Panel3", QFrame::Raised);
  Panel3->setGeometry(12, 106, 768, 33);
  lblComments = Make<QLabel>(Panel3, "lblComments");
  lblComments->setText(Latin1(kNotesCaption));
  lblComments->setFont(BoldOf(formFont));
  lblComments->move(6, 8);
  ShrinkToWidth(lblComments, kNotesCaptionRoom);

  Panel1 = MakePanel(this, "Panel1", QFrame::Raised);
  Panel1->setGeometry(12, 143, 768, 346);
  RadioGroup1 = new RadioGroup(QStringLiteral("Required 95% limits..."),
                               {QStringLiteral("&two-sided"), QStringLiteral("one-sided &lower"),
                                QStringLiteral("one-sided &upper ")},
                               Panel1);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(8, 32, 169, 137);
  RadioGroup1->SetItemIndex(0);
  // In the free space below the limits, clear of the grid and of Help with matrix.
  cmdResults = MakeButton(Panel1, "cmdResults", "&Results...", false);
  cmdResults->setGeometry(8, 185, 169, 25);
  BuildInputs();
  BuildGridControls();

  // The notes memo grows over the top of Panel1 while edited, so it is made after it.
  memoComments = Make<QPlainTextEdit>(this, "memoComments");
  memoComments->setGeometry(112, 110, 666, 25);
  memoComments->setFont(PixelFont(FixedFamily(), kNotesFontPixels));
  memoComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoComments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoComments->setTabChangesFocus(true);
  LimitTextLength(memoComments, kNotesMaxLength);

  BuildButtons();
  BuildHelpControls();
  SetTabOrder();
}

void TfrmTemplate::BuildInputs() {
  static constexpr std::array<const char*, NumFields> kFieldNames = {
      "txtInput1", "txtInput2", "txtInput3", "txtInput4",
      "txtInput5", "txtInput6", "txtInput7", "txtinput8"};
  const QFont boldFont = BoldOf(font());
  for (int index = 0; index < NumFields; ++index) {
    const int top = kFirstFieldTop + index * kFieldSpacing;
    auto* label = Make<QLabel>(Panel1, ("Label" + std::to_string(index + 1)).c_str());
    label->setGeometry(kLabelLeft, top + kLabelDrop, kLabelWidths[index], kLabelHeight);
    labels_[index] = label;

    auto* field = new NumericEdit(dialogs_, Panel1);
    field->setObjectName(QString::fromLatin1(kFieldNames[index]));
    field->setGeometry(kFieldLeft, top, kFieldWidth, kFieldHeight);
    field->setFont(boldFont);
    fields_[index] = field;
  }
}

void TfrmTemplate::BuildGridControls() {
  grdData = Make<QTableWidget>(Panel1, "grdData");
  grdData->setGeometry(324, 288, 365, 145);
  grdData->horizontalHeader()->hide();
  grdData->verticalHeader()->hide();
  // Qt draws the grid line inside the cell, so a cell takes its width and the line's.
  for (QHeaderView* header : {grdData->horizontalHeader(), grdData->verticalHeader()})
    header->setMinimumSectionSize(1);
  grdData->horizontalHeader()->setDefaultSectionSize(kGridDefaultColumnWidth + kGridLineWidth);
  grdData->verticalHeader()->setDefaultSectionSize(kGridDefaultRowHeight + kGridLineWidth);
  grdData->setShowGrid(true);
  grdData->setTabKeyNavigation(true);
  // Typing edits the current cell at once; placing the current cell from code must not open an
  // editor, which would take the focus from wherever it is.
  grdData->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // The data cells hold numbers, typed with a decimal comma as readily as with a point.
  grdData->setItemDelegate(new NumberCellDelegate(grdData));
  grdData->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grdData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  lblGridColumnsTitle = Make<QLabel>(Panel1, "lblGridColumnsTitle");
  lblGridColumnsTitle->setGeometry(240, 8, 241, 25);
  lblGridColumnsTitle->setAlignment(Qt::AlignCenter);

  const auto makeHeading = [this](const std::string& name) {
    auto* heading = Make<QLabel>(Panel1, name.c_str());
    heading->resize(kHeadingWidth, kHeadingHeight);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    return heading;
  };
  lblItems = makeHeading("lblItems");
  for (std::size_t k = 0; k < lblCol.size(); ++k)
    lblCol[k] = makeHeading("lblCol" + std::to_string(k + 1));
}

void TfrmTemplate::BuildButtons() {
  pan1 = MakePanel(this, "pan1", QFrame::Sunken);
  pan1->setGeometry(12, 500, 768, 49);
  cmdReturn = MakeButton(pan1, "cmdReturn", "Close &Help", false);
  cmdReturn->setGeometry(400, 6, 161, 37);

  cmdCompute = MakeButton(this, "cmdCompute", "&Compute", true);
  cmdCompute->setGeometry(28, 506, 165, 37);
  btnclearData = MakeButton(this, "btnclearData", "Clear &Data ", true);
  btnclearData->setGeometry(220, 506, 161, 37);
  ExitBtn = MakeButton(this, "ExitBtn", "E&xit", true);
  ExitBtn->setGeometry(603, 506, 161, 37);
  // Samples..., Case series... and Other analyses... share the free space between Clear Data and
  // Exit, where Close Help stands while help is shown: two rows of half height.
  btnSamples = MakeButton(this, "btnSamples", "&Samples...", true);
  btnSamples->setGeometry(386, 503, 94, 21);
  // A shortcut is taken before the focused field sees the key, so the numeric fields' keystroke
  // filter never meets Ctrl+L.
  AddPressKey(btnSamples, QKeySequence(Qt::CTRL | Qt::Key_L));
  cmdCaseSeries = MakeButton(this, "cmdCaseSeries", "Case s&eries...", true);
  cmdCaseSeries->setGeometry(486, 503, 111, 21);
  // The numeric fields let Ctrl+K pass (see NumericEdit), so the shortcut works from any of them
  // without a warning from the keystroke filter.
  AddPressKey(cmdCaseSeries, QKeySequence(kCaseSeriesKey));
  cmdOtherAnalyses = MakeButton(this, "cmdOtherAnalyses", "&Other analyses...", true);
  cmdOtherAnalyses->setGeometry(386, 526, 211, 21);
  cmdHelp = MakeButton(this, "cmdHelp", "Help with &matrix...", false);
  cmdHelp->setGeometry(16, 472, 177, 25);
  cmdHelp->setFont(PixelFont(font().family(), kHelpButtonFontPixels));
}

void TfrmTemplate::BuildHelpControls() {
  pnlHelp = Make<QGroupBox>(this, "pnlHelp");
  pnlHelp->setTitle(
      QStringLiteral(" Guidance in reading in a correlation matrix from an external file :  "));
  pnlHelp->setGeometry(16, 556, 768, 350);
  pnlHelp->setFont(BoldOf(font()));
  SetTextColor(pnlHelp, QPalette::WindowText, kNavy);

  const QString courier = FixedFamily();
  memoHelp = Make<QPlainTextEdit>(pnlHelp, "memoHelp");
  memoHelp->setGeometry(8, 24, 753, 145);
  MakeReadOnlyMemo(memoHelp);
  MakeBorderless(memoHelp);
  memoHelp->setPlainText(JoinLines(kMatrixFileGuidance));
  memoHelp->setFont(PixelFont(courier, kSmallCourierPixels));
  SetTextColor(memoHelp, QPalette::Text, kNavy);

  Labelx = Make<QLabel>(pnlHelp, "Labelx");
  Labelx->setText(QStringLiteral("Title: This is a correlation matrix"));
  Labelx->setFont(PixelFont(courier, kLargeCourierPixels));
  SetTextColor(Labelx, QPalette::WindowText, Qt::black);
  Labelx->move(8, 176);
  Labelx->adjustSize();

  Label9 = Make<QLabel>(pnlHelp, "Label9");
  Label9->setText(QStringLiteral(
      "Below is an example of a file setup for a correlation matrix that has 4 variables:"));
  Label9->setFont(PixelFont(courier, kSmallCourierPixels));
  SetTextColor(Label9, QPalette::WindowText, kNavy);
  Label9->move(8, 216);
  Label9->adjustSize();

  Memo1 = Make<QPlainTextEdit>(pnlHelp, "Memo1");
  Memo1->setGeometry(8, 245, 385, 89);
  MakeReadOnlyMemo(Memo1);
  MakeBorderless(Memo1);
  Memo1->setPlainText(JoinLines(kSampleMatrixFile));
  Memo1->setFont(PixelFont(courier, kLargeCourierPixels));
  SetTextColor(Memo1, QPalette::Text, Qt::black);
}

void TfrmTemplate::SetTabOrder() {
  std::vector<QWidget*> order(fields_.begin(), fields_.end());
  order.push_back(grdData);
  for (int index = 0; index < RadioGroup1->ItemCount(); ++index)
    order.push_back(RadioGroup1->Item(index));
  for (QWidget* widget :
       {static_cast<QWidget*>(memoComments), static_cast<QWidget*>(cmdReturn),
        static_cast<QWidget*>(cmdCompute), static_cast<QWidget*>(btnclearData),
        static_cast<QWidget*>(cmdHelp), static_cast<QWidget*>(ExitBtn),
        static_cast<QWidget*>(btnSamples), static_cast<QWidget*>(cmdCaseSeries),
        static_cast<QWidget*>(cmdOtherAnalyses), static_cast<QWidget*>(cmdResults)})
    order.push_back(widget);
  for (std::size_t index = 1; index < order.size(); ++index)
    QWidget::setTabOrder(order[index - 1], order[index]);
}
