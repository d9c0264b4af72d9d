/*
 * Thin entry points over the ordered batch: one writes a single analysed case, the other draws
 * jobs from the source and analyses them on settings.threads threads, writing each through the
 * writer.
 */
#include "cli/case_batch.h"

#include "cli/ordered_batch.h"

bool WriteAnalysedCase(const CaseJob& job, const AnalysedCase& analysed, const std::string& where,
                       RowWriter& writer, std::ostream& out, std::ostream& err) {
  return WriteAnalysed(job, analysed, where, writer, out, err);
}

bool RunCaseBatch(CaseSource& source, RowWriter& writer, const BatchSettings& settings,
                  std::ostream& out, std::ostream& err) {
  // Asked once, before any job runs, so every job's analysis gets the same answer.
  const bool wantsReport = writer.WantsReport();
  return RunOrderedBatch<CaseJob, AnalysedCase>(
      settings.threads, settings.fileName, [&source] { return source.Next(); },
      [&](const CaseJob& job) { return AnalyseJob(job, settings.analysis, wantsReport); }, writer,
      out, err);
}
