// The Compute button: on the GUI thread the field checks, the matrix step of the matrix option and
// saving the inputs; then the analysis and its report on a worker thread, from a request copied
// out of the model; then the report into the session's log and the switch to the viewer.

#include <variant>

#include "desktop_models/report_log.h"
#include "desktop_models/worksheet_analysis.h"
#include "desktop_models/worksheet_model.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "matrix/matrix_step.h"
#include "results_viewer/results_viewer.h"
#include "worksheet/numeric_edit.h"
#include "worksheet/off_thread_run.h"
#include "worksheet/worksheet_form.h"

namespace {

constexpr auto kComputingText = "Computing the confidence limits...";

QString RecomputeQuestion(ProbabilityMode mode) {
  return mode == ProbabilityMode::Exact
             ? QStringLiteral("Compute the latest report again with exact probabilities?")
             : QStringLiteral("Compute the latest report again without exact probabilities?");
}

}  // namespace

void TfrmTemplate::cmdComputeClick() {
  RunGuarded(dialogs_, this, [this] { Compute(); });
}

void TfrmTemplate::ShowRejection(const FieldRejection& rejection) {
  const QString message = QString::fromStdString(rejection.message);
  if (rejection.kind == MessageKind::Information)
    dialogs_.ShowInformation(this, message);
  else
    dialogs_.ShowWarning(this, message);
  FocusField(rejection.field);
}

bool TfrmTemplate::RunMatrixStepIfUsed() {
  if (!model_.Config().UseMatrix) return true;
  const int order = model_.Config().MatrixOrder;
  const auto confirmed =
      RunMatrixStep(dialogs_, this, order, model_.CorrMatrix(), model_.PreviousDataLoaded());
  model_.TakeMatrixForm(order, confirmed);
  return confirmed.has_value();
}

void TfrmTemplate::Compute() {
  const CheckedFields checked = model_.CheckFields();
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) {
    return ShowRejection(*rejection);
  }
  // Returning from the matrix form abandons this Compute: nothing is saved or computed.
  if (!RunMatrixStepIfUsed()) return;
  // The saved inputs only spare retyping: a failure to save them is shown, and the work goes on.
  RunGuarded(dialogs_, this, [this] { SaveCurrentData(); });
  AnalyseAndReport(model_.AnalysisOf(std::get<CaseInputs>(checked)));
}

void TfrmTemplate::AnalyseAndReport(const WorksheetAnalysis& analysis) {
  std::variant<FieldRejection, AnalysedReport> outcome;
  // A recompute asked for in the viewer shows its progress there.
  QWidget* owner = isVisible() || viewer_ == nullptr ? static_cast<QWidget*>(this) : viewer_;
  OffThreadRun run(dialogs_, owner, kComputingText);
  // A cancelled analysis leaves the worksheet as it was.
  if (!run.Run([this, &outcome, &analysis](const RunContext& context) {
        outcome = setup_.analyse(analysis, context);
      }))
    return;
  if (const auto* rejection = std::get_if<FieldRejection>(&outcome)) {
    return ShowRejection(*rejection);
  }
  const auto& report = std::get<AnalysedReport>(outcome);
  ShowViewer();
  QWidget* shown = viewer_ ? static_cast<QWidget*>(viewer_) : this;
  for (const auto& message : report.messages)
    dialogs_.ShowWarning(shown, QString::fromStdString(message));
  reports_.AppendReport(report.lines, report.values);
  lastCompute_ = LastCompute{analysis, report.values.results};
}

void TfrmTemplate::OfferRecompute() {
  RunGuarded(dialogs_, viewer_, [this] {
    const ReportedCase* latest = reports_.LatestReport();
    if (!lastCompute_ || latest == nullptr || latest->results != lastCompute_->results) return;
    WorksheetAnalysis again = lastCompute_->analysis;
    again.mode = model_.Options().Mode();
    if (again.mode == lastCompute_->analysis.mode) return;
    if (dialogs_.Confirm(viewer_, RecomputeQuestion(again.mode))) AnalyseAndReport(again);
  });
}
