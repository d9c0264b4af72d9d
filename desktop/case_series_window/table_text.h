#pragma once
// A table as a spreadsheet takes it from the clipboard: the header and the rows as shown, cells
// separated by tabs, and the same as an HTML table for programs that prefer it.

#include <QString>

class QAbstractItemModel;

struct TableText {
  QString plain;
  QString html;
};

TableText TextOf(const QAbstractItemModel& model);
