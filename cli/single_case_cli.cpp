/*
 * Runs a single-case analysis either on the one case the options give or on every row of a cases
 * file. For one case, the option texts are gathered into FieldTexts, analysed once, and written
 * with the writer SingleCaseWriterFor picks. For a file, the file is opened and its header read,
 * the option values standing for fields with no column are checked once, and the rows are read
 * from a SingleCaseFileReader, analysed by RunOrderedBatch on several threads, and written in file
 * order. CasesFileGivesR reads only a file's header to decide whether its rows supply r.
 */
#include "cli/single_case_cli.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cli/cli_run.h"
#include "cli/ordered_batch.h"
#include "cli/refusal_text.h"
#include "cli/single_case_writer.h"
#include "other_analyses/single_case_file.h"
#include "text_io/csv_reader.h"
#include "text_io/file_reading.h"

namespace {

// Every entry the options give, under its field.
FieldTexts TextsOf(const CliOptions& options) {
  FieldTexts texts;
  // Converts a 1-based worksheet field number into the index of options.fields.
  const auto worksheet = [&](int field) { return options.fields[field - 1]; };
  TextOf(texts, CaseField::Mean) = options.single.mean;
  TextOf(texts, CaseField::Sd) = options.single.sd;
  TextOf(texts, CaseField::Case) = options.single.score;
  TextOf(texts, CaseField::R) = options.single.r;
  TextOf(texts, CaseField::MeanX) = worksheet(kFieldMeanX);
  TextOf(texts, CaseField::SdX) = worksheet(kFieldSdX);
  TextOf(texts, CaseField::MeanY) = worksheet(kFieldMeanY);
  TextOf(texts, CaseField::SdY) = worksheet(kFieldSdY);
  TextOf(texts, CaseField::N) = worksheet(kFieldN);
  TextOf(texts, CaseField::CaseX) = worksheet(kFieldCaseX);
  TextOf(texts, CaseField::CaseY) = worksheet(kFieldCaseY);
  return texts;
}

int RunOneCase(const CliOptions& options, std::ostream& out, std::ostream& err) {
  // The single job carries the options' texts with no id, no file line and no fault.
  const SingleCaseJob job{0, "", TextsOf(options), ""};
  // No id column exists for a single case, hence false.
  const auto writer = SingleCaseWriterFor(options, false);
  // Begin runs before the analysis, so a CSV header precedes the row.
  writer->Begin(out);
  const AnalysedSingleCase analysed =
      AnalyseSingleCaseJob(job, SingleCaseSettingsOf(options), writer->WantsReport());
  // A rejected case gives kExitRejected after its message has been written.
  return WriteAnalysed(job, analysed, "", *writer, out, err) ? kExitSuccess : kExitRejected;
}

// The values every row shares, checked once here rather than rejected on every row.
std::optional<CaseFieldRejection> SharedFieldRejection(const SingleCaseFileReader& reader,
                                                       SingleCaseAnalysis analysis,
                                                       const FieldTexts& texts) {
  for (const CaseField field : FieldsOf(analysis)) {
    // Fields the file gives as columns are checked per row, so they are skipped here; the first
    // rejected option value ends the check.
    if (reader.HasColumn(field)) continue;
    const auto checked = CheckCaseField(analysis, field, TextOf(texts, field));
    if (const auto* rejection = std::get_if<CaseFieldRejection>(&checked)) return *rejection;
  }
  return std::nullopt;
}

int RunCases(const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::ifstream stream;
  const std::string& fileName = *options.casesFile;
  // A file that cannot be opened is a usage fault, while a bad header or shared value below gives
  // kExitRejected.
  if (const auto reason = OpenForReading(fileName, stream)) {
    err << "quenlock-cli: cannot read '" << PrintableText(fileName) << "': " << *reason << '\n';
    return kExitUsage;
  }
  const SingleCaseSettings settings = SingleCaseSettingsOf(options);
  // The reader gets the option texts so that rows lacking a column take them.
  SingleCaseFileReader reader(stream, settings.analysis, TextsOf(options));
  if (const auto headerError = reader.ReadHeader()) {
    err << PrintableText(fileName) << ": " << *headerError << '\n';
    return kExitRejected;
  }
  // A rejection here stops the run before any row is read, with the refused entry named in the
  // message.
  if (const auto rejection = SharedFieldRejection(reader, settings.analysis, TextsOf(options))) {
    err << ForTerminal(RefusalMessage(rejection->message, EntryOf(TextsOf(options), *rejection)))
        << '\n';
    return kExitRejected;
  }
  const auto writer = SingleCaseWriterFor(options, reader.HasId());
  // Read once and passed to every analysis, so reports are composed by the workers rather than by
  // the writer.
  const bool wantsReport = writer->WantsReport();
  // The thread count defaults to DefaultThreadCount. The status is kExitRejected whenever
  // RunOrderedBatch reports that not every row was written.
  const bool allWritten = RunOrderedBatch<SingleCaseJob, AnalysedSingleCase>(
      options.jobs.value_or(DefaultThreadCount()), fileName, [&reader] { return reader.Next(); },
      [&](const SingleCaseJob& job) { return AnalyseSingleCaseJob(job, settings, wantsReport); },
      *writer, out, err);
  return allWritten ? kExitSuccess : kExitRejected;
}

}  // namespace

bool CasesFileGivesR(const CliOptions& options) {
  const auto analysis = options.single.analysis.value_or(SingleCaseAnalysis::Regression);
  // No file, another analysis, or a --t entry each rule out per-row r without reading anything.
  if (!options.casesFile || analysis != SingleCaseAnalysis::Regression ||
      !options.fields[kFieldT - 1].empty())
    return false;
  std::error_code error;
  // Only a regular file is opened here; a pipe or device is left for the run to read.
  if (!std::filesystem::is_regular_file(*options.casesFile, error)) return false;
  std::ifstream stream;
  // A file that fails to open gives false here, and the run reports the reason.
  if (OpenForReading(*options.casesFile, stream)) return false;  // the run says why
  const auto header = CsvReader(stream, false).Next();
  const std::string_view rKey = InfoOf(CaseField::R).key;
  // The header must parse without fault and hold the r key as an exact field; " r" with a space
  // does not count.
  return header && header->fault == CsvFault::None &&
         std::find(header->fields.begin(), header->fields.end(), rKey) != header->fields.end();
}

int RunSingleCaseAnalysis(const CliOptions& options, std::ostream& out, std::ostream& err) {
  // --cases decides the mode; without it, the options' own fields form the one case.
  return options.casesFile ? RunCases(options, out, err) : RunOneCase(options, out, err);
}
