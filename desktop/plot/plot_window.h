#pragma once
// The window that shows the plot of the latest report: the regression's two charts side by side,
// saved as PNG, SVG or PDF, or the picture of another single-case analysis, saved as PNG; either
// resizable, saved through the save dialog of Dialogs, the status bar saying where each file went.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "desktop_models/control_distribution.h"
#include "outputs/reported_case.h"

class Dialogs;
class QChart;
class QChartView;
class QPushButton;
class QStatusBar;

class PlotWindow : public QWidget {
  Q_OBJECT

 public:
  PlotWindow(Dialogs& dialogs, const ReportedCase& reported, QWidget* parent = nullptr);
  PlotWindow(Dialogs& dialogs, const ControlDistribution& distribution, QWidget* parent = nullptr);

 protected:
  // Escape closes the window, as it would a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct SaveButton {
    const char* name;
    QString caption;
    QString fileName;  // proposed in the save dialog; its extension is the filter's
    std::function<void(const QString& path)> save;
  };
  PlotWindow(Dialogs& dialogs, QWidget* parent);
  QChartView* AddView(const char* name, std::unique_ptr<QChart> chart);
  // Lays the views out side by side above the buttons and the status bar.
  void Finish(const std::vector<SaveButton>& saves);
  QPushButton* AddSaveButton(const SaveButton& save);

  Dialogs& dialogs_;
  std::vector<QChartView*> views_;
  QStatusBar* status_ = nullptr;
};
