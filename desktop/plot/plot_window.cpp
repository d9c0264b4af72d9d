/*
 * A top-level window holding one or more chart views above a row of save buttons, a Close button
 * and a status bar. Each public constructor first delegates to the private one, then adds its
 * views through AddView and calls Finish once with its save buttons. Finish lays out only the
 * views already added, in the order they were added, so every AddView must come first. A save
 * button asks for a path, runs its save function under RunGuarded and reports the saved path in
 * the status bar.
 */
#include "plot/plot_window.h"

#include <QChartView>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "dialogs/screen_fit.h"
#include "gui_files/saved_message.h"
#include "plot/case_charts.h"
#include "plot/case_plot_picture.h"
#include "plot/distribution_chart.h"

namespace {

const QSize kInitialSize(1100, 560);
const QString kCaption = QStringLiteral("Plot of the latest case");

QChartView* NewView(std::unique_ptr<QChart> chart, QWidget* parent) {
  // The view takes ownership of the released chart.
  auto* view = new QChartView(chart.release(), parent);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

// The nearest place to wanted within [low, high]; low when the range is empty, so that a title
// bar stays within reach.
int Within(int wanted, int low, int high) { return std::max(low, std::min(wanted, high)); }

// Where a window of the size goes to be centred on the parent's window, kept on its screen.
QPoint CentredOn(const QWidget& parent, const QSize& size) {
  const QWidget& owner = *parent.window();
  // The window's centre is placed on the owner's centre. For example, an owner centred at (960,
  // 540) and a size of 1100 by 560, whose rectangle centre is (549, 279), give a top-left of (411,
  // 261).
  const QPoint centred = owner.geometry().center() - QRect(QPoint(), size).center();
  const QScreen* screen = owner.screen();
  if (screen == nullptr) return centred;
  const QRect available = screen->availableGeometry();
  // The largest allowed left edge is the one that keeps the right edge on the available area: 1920
  // - 1100 = 820 on a screen 1920 wide. When the window is wider than the screen, Within returns
  // the left edge instead.
  return {Within(centred.x(), available.left(), available.right() + 1 - size.width()),
          Within(centred.y(), available.top(), available.bottom() + 1 - size.height())};
}

}  // namespace

PlotWindow::PlotWindow(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName("PlotWindow");
  setWindowTitle(kCaption);
  // The window deletes itself when closed, so no caller may keep using the pointer afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
}

PlotWindow::PlotWindow(Dialogs& dialogs, const ReportedCase& reported, QWidget* parent)
    : PlotWindow(dialogs, parent) {
  AddView("regressionView", NewRegressionChart(reported));
  AddView("tDistributionView", NewTDistributionChart(reported));
  // Each lambda holds its own copy of the ReportedCase, so saving still works after the caller's
  // object is gone.
  Finish({{"cmdSavePng", QStringLiteral("Save PNG..."), QStringLiteral("plot.png"),
           [reported](const QString& path) { SavePlotPng(reported, path); }},
          {"cmdSaveSvg", QStringLiteral("Save SVG..."), QStringLiteral("plot.svg"),
           [reported](const QString& path) { SavePlotSvg(reported, path); }},
          {"cmdSavePdf", QStringLiteral("Save PDF..."), QStringLiteral("plot.pdf"),
           [reported](const QString& path) { SavePlotPdf(reported, path); }}});
}

PlotWindow::PlotWindow(Dialogs& dialogs, const ControlDistribution& distribution, QWidget* parent)
    : PlotWindow(dialogs, parent) {
  QChartView* view = AddView("distributionView", NewDistributionChart(distribution));
  Finish({{"cmdSavePng", QStringLiteral("Save PNG..."), QStringLiteral("distribution.png"),
           [view](const QString& path) { SaveViewPng(*view, path); }}});
}

QChartView* PlotWindow::AddView(const char* name, std::unique_ptr<QChart> chart) {
  QChartView* view = NewView(std::move(chart), this);
  view->setObjectName(name);
  views_.push_back(view);
  return view;
}

void PlotWindow::Finish(const std::vector<SaveButton>& saves) {
  auto* charts = new QHBoxLayout;
  for (QChartView* view : views_) charts->addWidget(view);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const SaveButton& save : saves) buttons->addWidget(AddSaveButton(save));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName("cmdClose");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(close);

  status_ = new QStatusBar(this);
  status_->setObjectName("statusBar");
  auto* layout = new QVBoxLayout(this);
  // Stretch factor 1 gives the charts all the extra height when the window grows.
  layout->addLayout(charts, 1);
  layout->addLayout(buttons);
  layout->addWidget(status_);
  resize(kInitialSize);
  FitToScreen(*this);
  // Centring comes after FitToScreen so that it uses the final size. A window without a parent
  // keeps the position the system gives it.
  if (parentWidget() != nullptr) move(CentredOn(*parentWidget(), size()));
}

QPushButton* PlotWindow::AddSaveButton(const SaveButton& save) {
  auto* button = new QPushButton(save.caption, this);
  button->setObjectName(save.name);
  // The SaveButton is captured by value because the vector Finish receives is a temporary in the
  // constructor and is gone before any click.
  connect(button, &QPushButton::clicked, this, [this, save] {
    RunGuarded(dialogs_, this, [&] {
      // The filter comes from the proposed name's suffix: "plot.png" gives "*.png".
      const QString filter = QStringLiteral("*.") + QFileInfo(save.fileName).suffix();
      const auto path = dialogs_.AskSaveFile(this, FileKind::PlotImage, {save.fileName, filter});
      // An empty result means no file was chosen; nothing is written and the status bar keeps its
      // message.
      if (!path) return;
      save.save(*path);
      status_->showMessage(SavedMessage(*path));
    });
  });
  return button;
}

void PlotWindow::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape closes the window; every other key, including Escape with modifiers, goes
  // to QWidget's handling.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
