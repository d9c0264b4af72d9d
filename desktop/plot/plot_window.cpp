#include "plot/plot_window.h"

#include <QChartView>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "dialogs/screen_fit.h"
#include "plot/case_charts.h"
#include "plot/case_plot_picture.h"

namespace {

const QSize kInitialSize(1100, 560);
const QString kCaption = QStringLiteral("Plot of the latest case");

QChartView* NewView(std::unique_ptr<QChart> chart, QWidget* parent) {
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
  const QPoint centred = owner.geometry().center() - QRect(QPoint(), size).center();
  const QScreen* screen = owner.screen();
  if (screen == nullptr) return centred;
  const QRect available = screen->availableGeometry();
  return {Within(centred.x(), available.left(), available.right() + 1 - size.width()),
          Within(centred.y(), available.top(), available.bottom() + 1 - size.height())};
}

}  // namespace

PlotWindow::PlotWindow(Dialogs& dialogs, const ReportedCase& reported, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), reported_(reported) {
  setObjectName("PlotWindow");
  setWindowTitle(kCaption);
  setAttribute(Qt::WA_DeleteOnClose);

  regressionView = NewView(NewRegressionChart(reported), this);
  regressionView->setObjectName("regressionView");
  tDistributionView = NewView(NewTDistributionChart(reported), this);
  tDistributionView->setObjectName("tDistributionView");
  auto* charts = new QHBoxLayout;
  charts->addWidget(regressionView);
  charts->addWidget(tDistributionView);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(AddSaveButton("cmdSavePng", QStringLiteral("Save PNG..."),
                                   QStringLiteral("plot.png"), SavePlotPng));
  buttons->addWidget(AddSaveButton("cmdSaveSvg", QStringLiteral("Save SVG..."),
                                   QStringLiteral("plot.svg"), SavePlotSvg));
  buttons->addWidget(AddSaveButton("cmdSavePdf", QStringLiteral("Save PDF..."),
                                   QStringLiteral("plot.pdf"), SavePlotPdf));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName("cmdClose");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(charts, 1);
  layout->addLayout(buttons);
  resize(kInitialSize);
  FitToScreen(*this);
  if (parent != nullptr) move(CentredOn(*parent, size()));
}

QPushButton* PlotWindow::AddSaveButton(const char* name, const QString& caption,
                                       const QString& fileName, Saver save) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, fileName, save] {
    RunGuarded(dialogs_, this, [&] {
      const QString filter = QStringLiteral("*.") + QFileInfo(fileName).suffix();
      const auto path = dialogs_.AskSaveFile(this, FileKind::PlotImage, {fileName, filter});
      if (path) save(reported_, *path);
    });
  });
  return button;
}

void PlotWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
