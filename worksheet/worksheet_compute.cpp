// The Compute button: the field checks, the matrix step of the matrix option, saving the inputs,
// the analysis and the report.

#include <QLabel>
#include <QPlainTextEdit>
#include <variant>

#include "analysis/case_analysis.h"
#include "analysis/input_checks.h"
#include "analysis/report.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "matrix/matrix_entry.h"
#include "matrix/matrix_step.h"
#include "results/results_viewer.h"
#include "worksheet/busy_cursor.h"
#include "worksheet/latin1_text.h"
#include "worksheet/radio_group.h"
#include "worksheet/worksheet_form.h"

namespace {

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  const QString text = memo.toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QChar('\n'))) lines.push_back(line.toStdString());
  return lines;
}

QStringList ToQStringList(const std::vector<std::string>& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const auto& line : lines) list.push_back(QString::fromStdString(line));
  return list;
}

}  // namespace

void TfrmTemplate::cmdComputeClick() {
  RunGuarded(dialogs_, this, [this] { Compute(); });
}

void TfrmTemplate::Compute() {
  std::array<std::string, NumFields> labels;
  for (int index = 0; index < NumFields; ++index)
    labels[index] = labels_[index]->text().toStdString();

  const auto reject = [this](const FieldRejection& rejection) {
    const QString text = QString::fromStdString(rejection.message);
    if (rejection.kind == MessageKind::Information)
      dialogs_.ShowInformation(this, text);
    else
      dialogs_.ShowWarning(this, text);
    FocusField(rejection.field);
  };

  const CheckedFields checked = CheckFields(FieldTexts(), labels, state_.config.NumInputs);
  if (const auto* rejection = std::get_if<FieldRejection>(&checked)) return reject(*rejection);
  const CaseInputs& inputs = std::get<CaseInputs>(checked);

  // Returning from the matrix form abandons this Compute: nothing is saved or computed.
  if (state_.config.UseMatrix && !RunMatrixStep(dialogs_, this, state_.config.MatrixOrder,
                                                state_.CorrMatrix, state_.PreviousDataLoaded))
    return;

  SaveCurrentData();

  const auto limits = static_cast<LimitsChoice>(RadioGroup1->ItemIndex());
  const AnalysisOutcome outcome = [&] {
    BusyCursor busy;
    return AnalyseCase(
        inputs, limits, {[this, &busy](const std::string& warning) {
          busy.Interrupt([&] { dialogs_.ShowWarning(this, QString::fromStdString(warning)); });
        }});
  }();
  if (const auto* rejection = std::get_if<FieldRejection>(&outcome)) return reject(*rejection);
  if (!viewer_) return;

  ReportRequest request;
  request.inputs = inputs;
  request.results = std::get<CaseResults>(outcome);
  request.limits = limits;
  request.notes = MemoLines(*memoComments);
  request.notesCaption = lblComments->text().toStdString();
  request.viewerHoldsText = viewer_->HasLines();
  if (state_.config.UseGrid) {
    request.grid = GridSection{lblGridColumnsTitle->text().toStdString(), state_.GridCols,
                               state_.GridRows, GridCellTexts()};
  }
  request.useMatrix = state_.config.UseMatrix;
  request.matrixSize = matrixUnit.MatrixSize;
  request.corrMatrix = &state_.CorrMatrix;
  request.sample = SampleInFields();
  const ComposedReport report = ComposeReport(request);

  viewer_->show();
  hide();
  viewer_->setWindowTitle(QStringLiteral("Results viewer: ") + Latin1(ProgramTitle));
  for (const auto& message : report.messages)
    dialogs_.ShowWarning(viewer_, QString::fromStdString(message));
  viewer_->AppendLines(ToQStringList(report.lines));
}
