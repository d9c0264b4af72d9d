#include "cli/case_batch.h"

#include "cases/batch_threads.h"
#include "cases/ordered_runner.h"
#include "cli/terminal_text.h"

bool WriteAnalysedCase(const CaseJob& job, const AnalysedCase& analysed, const std::string& where,
                       RowWriter& writer, std::ostream& out, std::ostream& err) {
  for (const auto& warning : analysed.warnings) err << "Warning: " << warning << '\n';
  writer.Write(out, job, analysed);
  if (analysed.error.empty()) return true;
  err << where << ForTerminal(analysed.error) << '\n';
  return false;
}

bool RunCaseBatch(CaseSource& source, RowWriter& writer, const BatchSettings& settings,
                  std::ostream& out, std::ostream& err) {
  bool allWritten = true;
  writer.Begin(out);
  const bool wantsReport = writer.WantsReport();
  RunInOrder<CaseJob, AnalysedCase>(
      settings.threads, JobsInFlight(settings.threads), [&source] { return source.Next(); },
      [&](const CaseJob& job) { return AnalyseJob(job, settings.analysis, wantsReport); },
      [&](const CaseJob& job, const AnalysedCase& analysed) {
        const std::string where =
            PrintableText(settings.fileName) + " line " + std::to_string(job.lineNumber) + ": ";
        allWritten = WriteAnalysedCase(job, analysed, where, writer, out, err) && allWritten;
      });
  return allWritten;
}
