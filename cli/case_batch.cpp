#include "cli/case_batch.h"

#include "cases/ordered_runner.h"
#include "cli/terminal_text.h"

namespace {

// Jobs in flight for each thread: enough that a slow case does not leave the others idle for
// long, few enough that the window's reports take a few megabytes at most.
constexpr std::size_t kJobsInFlightPerThread = 64;

}  // namespace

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
      settings.threads, kJobsInFlightPerThread * static_cast<std::size_t>(settings.threads),
      [&source] { return source.Next(); },
      [&](const CaseJob& job) { return AnalyseJob(job, settings.analysis, wantsReport); },
      [&](const CaseJob& job, const AnalysedCase& analysed) {
        const std::string where =
            PrintableText(settings.fileName) + " line " + std::to_string(job.lineNumber) + ": ";
        allWritten = WriteAnalysedCase(job, analysed, where, writer, out, err) && allWritten;
      });
  return allWritten;
}
