// The Compute button: the field checks, the matrix step of the matrix option, saving the inputs,
// the analysis and the report.

#include <QLabel>
#include <QPlainTextEdit>
#include <variant>

#include "analysis/case_pipeline.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "matrix/matrix_entry.h"
#include "matrix/matrix_step.h"
#include "results/memo_text.h"
#include "results/results_viewer.h"
#include "worksheet/latin1_text.h"
#include "worksheet/off_thread_run.h"
#include "worksheet/radio_group.h"
#include "worksheet/template_sections.h"
#include "worksheet/worksheet_form.h"

namespace {

constexpr auto kComputingText = "Computing the confidence limits...";

}  // namespace

std::vector<std::string> TfrmTemplate::NotesLines() const {
  std::vector<std::string> lines;
  const QString text = memoComments->toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QChar('\n'))) lines.push_back(line.toStdString());
  return lines;
}

void TfrmTemplate::cmdComputeClick() {
  RunGuarded(dialogs_, this, [this] { Compute(); });
}

bool TfrmTemplate::PrepareAnalysis(TemplateSections& sections) {
  // Returning from the matrix form abandons this Compute: nothing is saved or computed.
  if (state_.config.UseMatrix && !RunMatrixStep(dialogs_, this, state_.config.MatrixOrder,
                                                state_.CorrMatrix, state_.PreviousDataLoaded))
    return false;
  // The saved inputs only spare retyping: a failure to save them is shown, and the work goes on.
  RunGuarded(dialogs_, this, [this] { SaveCurrentData(); });
  std::optional<GridSection> grid;
  if (state_.config.UseGrid) {
    grid = GridSection{lblGridColumnsTitle->text().toStdString(), state_.GridCols, state_.GridRows,
                       GridCellTexts()};
  }
  sections =
      TemplateSections(grid, state_.config.UseMatrix, matrixUnit.MatrixSize, state_.CorrMatrix);
  return true;
}

void TfrmTemplate::Compute() {
  const auto reject = [this](const FieldRejection& rejection) {
    const QString text = QString::fromStdString(rejection.message);
    if (rejection.kind == MessageKind::Information)
      dialogs_.ShowInformation(this, text);
    else
      dialogs_.ShowWarning(this, text);
    FocusField(rejection.field);
  };

  CaseRequest request;
  request.texts = FieldTexts();
  for (int index = 0; index < NumFields; ++index)
    request.labels[index] = labels_[index]->text().toStdString();
  request.numInputs = state_.config.NumInputs;
  request.limits = static_cast<LimitsChoice>(RadioGroup1->ItemIndex());
  if (viewer_ && viewer_->ExactProbabilities()) request.mode = ProbabilityMode::Exact;

  OffThreadRun run(dialogs_, this, kComputingText);
  // Made once the matrix step is over, as the matrix section lists what it left.
  TemplateSections sections;
  // The pipeline runs on the worker; the steps that need the windows come back here.
  request.beforeAnalysis = [this, &run, &sections](const CaseInputs&) {
    bool proceed = false;
    run.OnGuiThread([&] { proceed = PrepareAnalysis(sections); });
    return proceed;
  };

  ReportRequest& report = request.report.emplace();
  report.notes = NotesLines();
  report.notesCaption = lblComments->text().toStdString();
  report.viewerHoldsText = viewer_ != nullptr && viewer_->HasLines();
  report.sections = &sections;
  report.sample = SampleInFields();

  CaseOutcome outcome;
  // A cancelled analysis leaves the worksheet as it was.
  if (!run.Run([&](const RunContext& context) { outcome = RunCase(request, context); })) return;
  if (outcome.rejection) return reject(*outcome.rejection);
  if (outcome.abandoned || !viewer_) return;

  viewer_->show();
  hide();
  viewer_->setWindowTitle(QStringLiteral("Results viewer: ") + Latin1(ProgramTitle));
  for (const auto& message : outcome.report.messages)
    dialogs_.ShowWarning(viewer_, QString::fromStdString(message));
  viewer_->AppendReport(ReportLines(outcome.report.lines), ReportedCaseOf(*outcome.reported));
}
