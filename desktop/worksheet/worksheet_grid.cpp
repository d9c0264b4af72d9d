// The data grid of the template's grid option: its size, headings and row numbers, and where its
// current cell stands when the worksheet is activated and when the focus leaves the grid or the
// first field.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "desktop_models/worksheet_model.h"
#include "dialogs/guarded.h"
#include "worksheet/grid_metrics.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/worksheet_form.h"

namespace {

constexpr int kCellPitch = kGridDefaultColumnWidth + kGridLineWidth;
constexpr int kRowPitch = kGridDefaultRowHeight + kGridLineWidth;
constexpr int kGridExtraWidth = 3;
constexpr int kGridExtraHeight = 4;
// Six rows show; from seven on the rest scroll, and the grid widens for the scroll bar.
constexpr int kVisibleRows = 6;
constexpr int kRowsWithScrollBar = 7;
constexpr int kScrollBarAllowance = 17;
// A heading stands this far right of its column's left edge.
constexpr int kHeadingInset = 2;

bool IsWithin(const QWidget* widget, const QWidget* container) {
  return widget == container || container->isAncestorOf(widget);
}

}  // namespace

// The cells made here are empty: the model is not told of them, so it keeps what it holds.
void TfrmTemplate::ShapeGrid() {
  const QSignalBlocker quiet(grdData);
  grdData->setColumnCount(model_.GridCols() + 1);
  grdData->setRowCount(model_.GridRows());
  for (int row = 0; row < grdData->rowCount(); ++row) {
    for (int col = 0; col < grdData->columnCount(); ++col) {
      if (grdData->item(row, col)) continue;
      auto* cell = new QTableWidgetItem;
      // Column 0 numbers the rows and is not for data: neither the keys nor the mouse reach
      // it, and its numbers keep the normal text colour.
      if (col == 0) {
        cell->setFlags(Qt::NoItemFlags);
        cell->setForeground(palette().windowText());
        cell->setBackground(palette().button());
        cell->setTextAlignment(Qt::AlignCenter);
      }
      grdData->setItem(row, col, cell);
    }
  }
}

void TfrmTemplate::ShowGridCells() {
  ShapeGrid();
  for (int row = 0; row < model_.GridRows(); ++row) {
    for (int col = 1; col <= model_.GridCols(); ++col) {
      const QString text = QString::fromStdString(model_.GridCell(row, col));
      if (grdData->item(row, col)->text() != text) grdData->item(row, col)->setText(text);
    }
  }
}

void TfrmTemplate::SizeGrid() {
  const int cols = model_.GridCols();
  const int rows = model_.GridRows();
  int width = (cols + 1) * kCellPitch + kGridExtraWidth;
  int height = kRowPitch * rows + kGridExtraHeight;
  if (rows >= kVisibleRows) height = kRowPitch * kVisibleRows + kGridExtraHeight;
  if (rows >= kRowsWithScrollBar) width += kScrollBarAllowance;
  // Centred on the whole window, borders included, although the grid sits on Panel1. A window
  // not yet shown has no frame, so at start-up this is the client width.
  const int left = (frameGeometry().width() - width) / 2;
  grdData->setGeometry(left, grdData->y(), width, height);
  grdData->update();

  lblGridColumnsTitle->show();
  lblGridColumnsTitle->setGeometry(left, lblGridColumnsTitle->y(), width,
                                   lblGridColumnsTitle->height());
  const int headingTop = grdData->y() - lblCol[0]->height();
  lblGridColumnsTitle->move(left, headingTop - lblGridColumnsTitle->height());
  lblItems->move(left, headingTop);
  for (int k = 1; k <= static_cast<int>(lblCol.size()); ++k)
    lblCol[k - 1]->move(left + k * kCellPitch + kHeadingInset, headingTop);
  lblItems->show();
  for (int k = 1; k <= static_cast<int>(lblCol.size()); ++k) lblCol[k - 1]->setVisible(cols >= k);

  for (int row = 0; row < std::min(rows, grdData->rowCount()); ++row) {
    if (QTableWidgetItem* cell = grdData->item(row, 0)) cell->setText(QString::number(row + 1));
  }
}

// The template asks for cells the grid may not have (column 2 of a grid with one data column,
// column 1 of one with none, row 1 of one with a single row); the nearest data cell stands in,
// and a grid without any data cell keeps its current cell.
void TfrmTemplate::SetGridCurrentCell(int col, int row) {
  const int lastCol = grdData->columnCount() - 1;
  const int lastRow = grdData->rowCount() - 1;
  if (lastCol < 1 || lastRow < 0) return;
  grdData->setCurrentCell(std::min(row, lastRow), std::clamp(col, 1, lastCol));
}

void TfrmTemplate::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    RunGuarded(dialogs_, this, [this] { FormActivate(); });
}

void TfrmTemplate::FormActivate() {
  if (!model_.Config().UseGrid || !grdData->isVisible()) return;
  if (model_.GridCols() >= 1)
    SetGridCurrentCell(2, 0);
  else if (model_.GridRows() >= 1)
    SetGridCurrentCell(1, 1);
}

// Only a move to another control of this window leaves a control; a message box or another
// window taking the focus for a while does not.
void TfrmTemplate::WatchFocus(QWidget* old, QWidget* now) {
  if (!old || !now || now->window() != this) return;
  if (IsWithin(old, grdData) && !IsWithin(now, grdData))
    RunGuarded(dialogs_, this, [this] { grdDataExit(); });
  if (old == InputField(1) && now != old) RunGuarded(dialogs_, this, [this] { txtInput1Exit(); });
}

void TfrmTemplate::grdDataExit() { SetGridCurrentCell(1, 0); }

void TfrmTemplate::txtInput1Exit() {
  if (grdData->isVisible()) SetGridCurrentCell(1, 0);
}
