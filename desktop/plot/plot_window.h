#pragma once
// The window that shows the plot of the latest report: both charts side by side, resizable, with
// buttons that save the plot as PNG, SVG or PDF through the save dialog of Dialogs.

#include <QWidget>

#include "outputs/reported_case.h"

class Dialogs;
class QChartView;
class QPushButton;

class PlotWindow : public QWidget {
  Q_OBJECT

 public:
  PlotWindow(Dialogs& dialogs, const ReportedCase& reported, QWidget* parent = nullptr);

 protected:
  // Escape closes the window, as it would a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  using Saver = void (*)(const ReportedCase&, const QString&);
  QPushButton* AddSaveButton(const char* name, const QString& caption, const QString& fileName,
                             Saver save);

  Dialogs& dialogs_;
  ReportedCase reported_;
  QChartView* regressionView = nullptr;
  QChartView* tDistributionView = nullptr;
};
