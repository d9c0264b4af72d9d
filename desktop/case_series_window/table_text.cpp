/*
 * Copies what a model shows, header first, into two forms at once: tab-separated lines and an HTML
 * table, both built from the same cells in the model's row order, so a sort proxy passed in gives
 * its sorted order.
 */
#include "case_series_window/table_text.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace {

// A tab or a line break inside a cell would split it in the spreadsheet.
QString PlainCell(QString text) {
  return text.replace(QChar('\t'), QChar(' ')).replace(QChar('\n'), QChar(' '));
}

QString HtmlRow(const QStringList& cells, const QString& tag) {
  QString row = QStringLiteral("<tr>");
  for (const QString& cell : cells)
    row += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
  return row + QStringLiteral("</tr>");
}

}  // namespace

TableText TextOf(const QAbstractItemModel& model) {
  QStringList header;
  for (int column = 0; column < model.columnCount(); ++column)
    header << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  TableText table;
  table.plain = header.join(QChar('\t')) + QChar('\n');
  table.html = QStringLiteral("<table>") + HtmlRow(header, QStringLiteral("th"));
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
      cells << PlainCell(model.index(row, column).data(Qt::DisplayRole).toString());
    table.plain += cells.join(QChar('\t')) + QChar('\n');
    table.html += HtmlRow(cells, QStringLiteral("td"));
  }
  table.html += QStringLiteral("</table>");
  return table;
}
