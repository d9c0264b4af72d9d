/*
 * Builds the fixed-size matrix form, a frameless scroll area holding a sheet with two panels,
 * three buttons, one edit per cell and the number, title and side labels at fixed pixel positions.
 * The constructor's order matters: panels come first because labels are placed on the upper one,
 * the scroll bars size the sheet, and FitSheet runs last so the sheet covers every control made.
 * components_ records each control, and cellIndex_ maps a column and row to its edit's place there
 * for Cell.
 */
#include "matrix/square_matrix_form.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "accessibility/accessible_controls.h"
#include "matrix/matrix_buttons.h"
#include "matrix/matrix_cell.h"
#include "matrix/matrix_layout.h"
#include "number_keys/decimal_comma.h"

namespace {

// The upper panel runs from y 5 down to y 488, hence its height of 483; the lower one runs from
// 500 to 549.
constexpr QRect kUpperPanelGeometry{7, 5, 780, 488 - 5};
constexpr QRect kLowerPanelGeometry{7, 500, 780, 49};

// Buttons are the sheet's children, so these are sheet coordinates: from 506 they end at 543,
// inside the lower panel's band.
constexpr int kButtonTop = 506;
constexpr int kButtonWidth = 161;
constexpr int kButtonHeight = 37;
constexpr int kContinueLeft = 16;
constexpr int kClearLeft = 216;
constexpr int kReturnLeft = 416;
constexpr int kButtonPointSize = 10;

constexpr int kLabelHeight = 16;
constexpr int kNumberLabelWidth = 15;
constexpr int kColumnNumbersLeft = 44;
// Column numbers stand at y = 16 * rows + 60 in the upper panel, so at 108 for 3 rows.
constexpr int kColumnNumbersBelowRows = 60;
constexpr int kRowNumbersLeft = 7;
constexpr int kRowNumbersTop = 50;
constexpr int kTitleTop = 10;
constexpr int kBelowTextRowsAbove = 2;
constexpr int kBelowTextOffset = 30;
constexpr int kSideLetterLeft = 10;
constexpr int kSideLetterTop = 36;
constexpr int kSideLetterWidth = 9;

const QColor kDiagonalColour = Qt::blue;
const QColor kDiagonalTextColour = Qt::white;
// Six characters fit the widest text %5.3f gives a value from -1 to 1, such as -0.500.
constexpr int kCellMaxLength = 6;

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QString& name, QRect geometry) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

// A hidden label sized to its caption, as an auto-sized label would be.
QLabel* MakeHiddenLabel(QWidget* parent, const QString& caption, const QString& name) {
  auto* label = MakeLabel(parent, caption, name, {});
  label->resize(label->sizeHint().width(), kLabelHeight);
  label->hide();
  return label;
}

// Read-only and click-focus only, so a diagonal value can be selected with the mouse but not typed
// over or reached by Tab.
void PaintDiagonal(MatrixCell* cell) {
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Base, kDiagonalColour);
  palette.setColor(QPalette::Text, kDiagonalTextColour);
  cell->setPalette(palette);
  cell->setReadOnly(true);
  cell->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

SquareMatrixForm::SquareMatrixForm(Dialogs& dialogs, QWidget* owner, MatrixDimensions size,
                                   bool lowerOnly, WorkMatrix& values, const MatrixFormTexts& texts)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dialogs_(dialogs),
      values_(values),
      size_(size),
      lowerOnly_(lowerOnly) {
  setFixedSize(kMatrixFormWidth, kMatrixFormHeight);
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("MatrixScroller"));
  scroller_->setGeometry(0, 0, kMatrixFormWidth, kMatrixFormHeight);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  sheet_ = new QWidget;
  scroller_->setWidget(sheet_);

  BuildPanels();
  BuildButtons();
  setWindowTitle(texts.title);
  BuildScrollBars(size);
  setObjectName(QStringLiteral("SqMatFrm"));
  BuildCells();
  BuildLabels(size, texts);
  SetTabOrder();
  FitSheet();
  move(screen()->availableGeometry().center() - rect().center());
}

template <typename Control, typename... Args>
Control* SquareMatrixForm::AddComponent(Args&&... args) {
  // Every control goes through here or is pushed directly, so components_ keeps creation order and
  // the upper panel is always index 0.
  auto* control = new Control(std::forward<Args>(args)...);
  components_.push_back(control);
  return control;
}

void SquareMatrixForm::BuildPanels() {
  auto* upper = AddComponent<QFrame>(sheet_);
  upper->setObjectName(QStringLiteral("pnlUpper"));
  upper->setGeometry(kUpperPanelGeometry);
  upper->setFrameStyle(QFrame::Panel | QFrame::Raised);
  upperPanel_ = upper;
  auto* lower = AddComponent<QFrame>(sheet_);
  lower->setObjectName(QStringLiteral("pnlLower"));
  lower->setGeometry(kLowerPanelGeometry);
  lower->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void SquareMatrixForm::BuildButtons() {
  QFont font = QApplication::font();
  font.setPointSize(kButtonPointSize);
  const auto place = [&](QPushButton* button, int left) {
    button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    button->setFont(font);
    // Enter in a cell must not press a button behind the user's back.
    button->setAutoDefault(false);
    buttons_.push_back(button);
  };
  place(AddComponent<MatrixButton>(*this, sheet_), kContinueLeft);
  place(AddComponent<ClearMatrixButton>(*this, sheet_), kClearLeft);
  place(AddComponent<ReturnMatrixButton>(*this, sheet_), kReturnLeft);
}

void SquareMatrixForm::BuildScrollBars(MatrixDimensions size) {
  // Each bar starts at 0 so the first cells show, and the returned policy keeps the bar shown or
  // hidden whatever the sheet's size.
  const auto configure = [](QScrollBar* bar, bool shown) {
    bar->setSingleStep(kScrollIncrement);
    bar->setValue(0);
    return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  };
  const bool horizontal = NeedsHorizontalScrollBar(size.columns);
  const bool vertical = NeedsVerticalScrollBar(size.rows);
  scroller_->setHorizontalScrollBarPolicy(configure(scroller_->horizontalScrollBar(), horizontal));
  scroller_->setVerticalScrollBarPolicy(configure(scroller_->verticalScrollBar(), vertical));
  // Without a bar the sheet keeps the form's own 800 or 600 pixels in that direction.
  sheet_->resize(horizontal ? HorizontalScrollRange(size.columns) : kMatrixFormWidth,
                 vertical ? VerticalScrollRange(size.rows) : kMatrixFormHeight);
}

void SquareMatrixForm::BuildCells() {
  for (int r = 1; r <= size_.rows; ++r) {
    for (int c = 1; c <= size_.columns; ++c) {
      // With lowerOnly, cells above the diagonal get no edit and their cellIndex_ stays 0.
      if (lowerOnly_ && c > r) continue;
      // Taken before AddComponent pushes the cell, so the size is the new cell's index.
      cellIndex_[c][r] = static_cast<int>(components_.size());
      auto* cell = AddComponent<MatrixCell>(sheet_);
      cell->setObjectName(QStringLiteral("mat%1x%2").arg(c).arg(r));
      cell->setGeometry(CellGeometry(c, r));
      cell->setMaxLength(kCellMaxLength);
      TakeCommaAsPoint(cell);
      // With %5.3f a zero shows as 0.000, the default text, and 0.25 as 0.250.
      cell->setText(QString::asprintf("%5.3f", values_[c][r]));
      // The cells stand in a grid with numbers, not labels, beside them.
      Describe(cell, QStringLiteral("Row %1, column %2").arg(r).arg(c),
               QStringLiteral("The matrix's entry in row %1 and column %2").arg(r).arg(c));
      // Diagonal cells join no tab chain; all others become tab stops row by row, left to right.
      if (c == r)
        PaintDiagonal(cell);
      else
        tabStopCells_.push_back(cell);
    }
  }
}

// Labels are children of the upper panel and placed in its coordinates; they are pushed after the
// cells, so cellIndex_ values stay valid.
void SquareMatrixForm::BuildLabels(MatrixDimensions size, const MatrixFormTexts& texts) {
  for (int c = 1; c <= size.columns; ++c) {
    // Column c's number stands at x = 37 * (c - 1) + 44: 44 for column 1, 81 for column 2.
    components_.push_back(MakeLabel(
        upperPanel_, QString::number(c), QStringLiteral("lblColumn%1").arg(c),
        {kCellWidth * (c - 1) + kColumnNumbersLeft,
         kCellHeight * size.rows + kColumnNumbersBelowRows, kNumberLabelWidth, kLabelHeight}));
  }
  for (int r = 1; r <= size.rows; ++r) {
    QLabel* label = MakeLabel(
        upperPanel_, QString::number(r), QStringLiteral("lblRow%1").arg(r),
        {kRowNumbersLeft, kCellHeight * (r - 1) + kRowNumbersTop, kNumberLabelWidth, kLabelHeight});
    label->setAlignment(Qt::AlignCenter);
    components_.push_back(label);
  }
  titleLabel_ = MakeHiddenLabel(upperPanel_, QStringLiteral("Matrix title"),
                                QStringLiteral("lblMatrixTitle"));
  // Centred in the 780-pixel panel: a 90-pixel caption goes to x = 390 - 45 = 345.
  titleLabel_->move(upperPanel_->width() / 2 - titleLabel_->width() / 2, kTitleTop);
  components_.push_back(titleLabel_);
  QLabel* below = MakeHiddenLabel(upperPanel_, texts.belowText, QStringLiteral("lblBelowText"));
  // Centred under the columns: for 4 columns and a 100-pixel text, x = 74 + 44 - 50 = 68.
  below->move((kCellWidth * size.columns) / 2 + kColumnNumbersLeft - below->width() / 2,
              kCellHeight * (size.rows + kBelowTextRowsAbove) + kBelowTextOffset);
  components_.push_back(below);
  // One label per character of sideText, stacked down from y 36 every 16 pixels.
  for (int n = 1; n <= texts.sideText.size(); ++n) {
    components_.push_back(MakeLabel(
        upperPanel_, texts.sideText.at(n - 1), QStringLiteral("lblSide%1").arg(n),
        {kSideLetterLeft, kCellHeight * (n - 1) + kSideLetterTop, kSideLetterWidth, kLabelHeight}));
  }
}

// The buttons follow the cells when tabbing, as their high tab order places them.
void SquareMatrixForm::SetTabOrder() {
  std::vector<QWidget*> chain = tabStopCells_;
  chain.insert(chain.end(), buttons_.begin(), buttons_.end());
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  // The user starts typing in the first cell, as the window may not be activated yet.
  chain.front()->setFocus(Qt::TabFocusReason);
}

// The scroll range leaves the last column a few pixels short of the sheet's edge; the sheet
// grows so that every control can be scrolled fully into view.
void SquareMatrixForm::FitSheet() {
  // right() is the last pixel column inside, so right() + 1 is the width that includes it.
  const QRect used = sheet_->childrenRect();
  sheet_->resize(std::max(sheet_->width(), used.right() + 1),
                 std::max(sheet_->height(), used.bottom() + 1));
}

MatrixCell* SquareMatrixForm::Cell(int column, int row) const {
  if (column < 1 || column > kMaxMatrixDimension || row < 1 || row > kMaxMatrixDimension)
    return nullptr;
  // An unmade cell's index is 0, the upper panel, so the dynamic_cast gives nullptr for it rather
  // than another control.
  const auto index = static_cast<std::size_t>(cellIndex_[column][row]);
  return dynamic_cast<MatrixCell*>(components_.at(index));
}

void SquareMatrixForm::FocusCell(MatrixCell* cell) {
  cell->setFocus(Qt::OtherFocusReason);
  cell->selectAll();
  scroller_->ensureWidgetVisible(cell);
}

void SquareMatrixForm::CloseForm(MatrixFormExit exit) {
  // The dialog always ends as accepted; callers tell Continue from Return by Exit().
  exit_ = exit;
  done(QDialog::Accepted);
}
