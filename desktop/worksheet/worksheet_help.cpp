// Help with matrix... and Close Help: the guidance on matrix files takes the place of the inputs
// and the main buttons until it is closed.

#include <QGroupBox>
#include <QPushButton>

#include "dialogs/guarded.h"
#include "worksheet/worksheet_form.h"

namespace {

// Over Panel1, where the inputs are.
constexpr int kHelpLeft = 12;
constexpr int kHelpTop = 142;

}  // namespace

void TfrmTemplate::cmdHelpClick() {
  RunGuarded(dialogs_, this, [this] {
    pnlHelp->show();
    pnlHelp->move(kHelpLeft, kHelpTop);
    pnlHelp->raise();
    cmdCompute->hide();
    btnclearData->hide();
    cmdCaseSeries->hide();
    cmdOtherAnalyses->hide();
    ExitBtn->hide();
    btnSamples->hide();
    cmdReturn->show();
  });
}

// The group box keeps its new place while hidden.
void TfrmTemplate::cmdReturnClick() {
  RunGuarded(dialogs_, this, [this] {
    cmdReturn->hide();
    pnlHelp->hide();
    cmdCompute->show();
    btnclearData->show();
    cmdCaseSeries->show();
    cmdOtherAnalyses->show();
    ExitBtn->show();
    btnSamples->show();
  });
}
