/*
 * Carries out the library commands and the two ways an analysis reads control samples from the
 * library. RunSampleCommand opens the store, read-only for listing and exporting and for changing
 * otherwise, and passes it to Dispatch, which calls exactly one command function; store errors and
 * sample rejections thrown on the way become a message on err and kExitRejected. UseLibrarySample
 * looks up one name and has TakeSample copy that sample's statistics into the options' fields for
 * the chosen analysis. OpenSampleLookup instead returns a function, sharing one open store and one
 * cache, that a cases file's sample column calls for each row.
 */
#include "cli/sample_commands.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "cli/cli_run.h"
#include "cli/refusal_text.h"
#include "cli/terminal_text.h"
#include "samples/library_location.h"
#include "samples/sample_exchange.h"
#include "samples/sample_fields.h"
#include "samples/sample_rules.h"
#include "samples/sample_transfer.h"
#include "samples/transfer_texts.h"
#include "text_io/utf8.h"

namespace {

// Prefix of the messages this file writes to err. Import and Export pass it to the problem-text
// functions rather than writing it before their text.
constexpr std::string_view kTool = "quenlock-cli: ";

// The names a batch's sample column keeps the answers of: far more than a library holds.
constexpr std::size_t kCachedSampleNames = 4096;

// The quoted name is trimmed and passed through Excerpt and PrintableText first. The message ends
// in its own newline, so callers write kTool before it and nothing after it.
std::string NoSuchSample(const std::string& name, const SampleStore& store) {
  return "there is no sample named '" + PrintableText(Excerpt(TrimmedName(name))) + "' in " +
         PrintableText(store.Path()) + "\n";
}

std::string Padded(const std::string& text, std::size_t width) {
  // Width is measured with CharacterCount rather than in bytes. For example, "Ré" padded to 5
  // counts as 2 and gets 3 spaces.
  const std::size_t shown = CharacterCount(text);
  // The comparison keeps an entry already as wide as width or wider from producing an unsigned
  // wrap-around; such an entry gets no padding.
  return text + std::string(width > shown ? width - shown : 0, ' ');
}

// Name, n, source and the time of the last change, in columns as wide as their widest entry.
void WriteTable(std::ostream& out, const std::vector<ControlSample>& samples) {
  // The gap is added to every column but the last, which is written unpadded so that lines carry
  // no trailing spaces.
  constexpr std::size_t kGap = 2;
  // The header row sits in rows so that its titles count toward the column widths too.
  std::vector<std::array<std::string, 4>> rows = {{"Name", "n", "Source", "Updated"}};
  for (const auto& sample : samples) {
    std::string source = sample.source;
    // A source may span lines. Newlines become spaces and carriage returns are dropped, so each
    // sample stays on one table line.
    std::replace(source.begin(), source.end(), '\n', ' ');
    source.erase(std::remove(source.begin(), source.end(), '\r'), source.end());
    // Field numbers count from 1, hence the -1. The n column shows the text stored for the N
    // field.
    rows.push_back({PrintableText(sample.name), PrintableText(sample.stats[kFieldN - 1]),
                    PrintableText(source), PrintableText(sample.updated)});
  }
  std::array<std::size_t, 4> widths{};
  for (const auto& row : rows) {
    // Each column's width is the widest entry over all rows, the header included.
    for (std::size_t k = 0; k < row.size(); ++k)
      widths[k] = std::max(widths[k], CharacterCount(row[k]));
  }
  for (const auto& row : rows) {
    std::string line;
    // Only the first three columns are padded; the last is appended as it is on the next line.
    for (std::size_t k = 0; k + 1 < row.size(); ++k) line += Padded(row[k], widths[k] + kGap);
    out << line << row.back() << '\n';
  }
}

int List(SampleStore& store, const CliOptions& options, std::ostream& out) {
  const auto samples = store.List();
  // The CSV format writes every field through WriteSamplesText even for an empty library.
  // Otherwise an empty library gets a sentence instead of a table with only its header.
  if (options.format == OutputFormat::Csv) {
    out << PrintableText(WriteSamplesText(samples, ExchangeFormat::Csv));
  } else if (samples.empty()) {
    out << "The library " << PrintableText(store.Path()) << " holds no samples.\n";
  } else {
    WriteTable(out, samples);
  }
  return kExitSuccess;
}

// The store's refusal, ending with the number written with a point when a statistic was typed with
// a decimal comma.
std::string RefusalOfSample(const ControlSample& sample, const std::string& refusal) {
  // The sample's statistics are checked again to learn which entry the store refused. The typed
  // text is attached only when that check gives the very message the store gave; any other refusal
  // is returned unchanged.
  const auto fault = SampleStatisticsRejection(sample);
  if (!fault || fault->message != refusal) return refusal;
  // atR points to the r text; otherwise fault->stat indexes the six statistics directly.
  const std::string& typed = fault->atR ? sample.r : sample.stats[fault->stat];
  return RefusalMessage(refusal, RefusedEntry{"", typed});
}

int Save(SampleStore& store, const CliOptions& options, std::ostream& out) {
  // The sample is built from the options: the name from the command's value, the first
  // kSampleStatCount fields, r, and the optional texts, each empty when not given.
  ControlSample sample;
  sample.name = options.samples.commandValue;
  std::copy_n(options.fields.begin(), kSampleStatCount, sample.stats.begin());
  sample.r = options.single.r;
  sample.source = options.samples.source.value_or("");
  sample.labelX = options.samples.labelX.value_or("");
  sample.labelY = options.samples.labelY.value_or("");
  try {
    store.Add(sample);
  } catch (const SampleRejected& rejected) {
    // The store's rejection is rethrown with the fuller message. RunSampleCommand catches it and
    // writes it without the kTool prefix.
    throw SampleRejected(RefusalOfSample(sample, rejected.what()));
  }
  out << "Saved '" << PrintableText(TrimmedName(sample.name)) << "' in "
      << PrintableText(store.Path()) << ".\n";
  return kExitSuccess;
}

int Delete(SampleStore& store, const std::string& name, std::ostream& out, std::ostream& err) {
  // Remove answers false when no sample has the name; that is reported on err with kExitRejected.
  if (!store.Remove(name)) {
    err << kTool << NoSuchSample(name, store);
    return kExitRejected;
  }
  out << "Deleted '" << PrintableText(TrimmedName(name)) << "' from " << PrintableText(store.Path())
      << ".\n";
  return kExitSuccess;
}

int Import(SampleStore& store, const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& file = options.samples.commandValue;
  // Read gives either a SampleImport or an ImportProblem.
  auto read = SampleImport::Read(file);
  if (const auto* problem = std::get_if<ImportProblem>(&read)) {
    err << ForTerminal(ImportProblemText(*problem, file, Audience::Terminal, kTool));
    // An unreadable file counts as a usage fault; any other problem with the file is a rejection.
    return problem->kind == ImportProblem::Kind::Unreadable ? kExitUsage : kExitRejected;
  }
  // Without --on-clash, names already in the library are skipped.
  const auto policy = options.samples.onClash.value_or(ClashPolicy::Skip);
  out << ForTerminal(
      ImportSummaryText(std::get<SampleImport>(read).Into(store, policy), Audience::Terminal));
  return kExitSuccess;
}

int Export(SampleStore& store, const std::string& file, std::ostream& out, std::ostream& err) {
  const auto exported = ExportLibrary(store, file);
  if (const auto* problem = std::get_if<ExportProblem>(&exported)) {
    err << ForTerminal(ExportProblemText(*problem, file, Audience::Terminal, kTool));
    // Exporting onto the library file itself is a usage fault; every other ExportProblem kind
    // gives kExitRejected.
    return problem->kind == ExportProblem::Kind::TheLibraryItself ? kExitUsage : kExitRejected;
  }
  out << ForTerminal(ExportDoneText(std::get<ExportDone>(exported), file, Audience::Terminal));
  return kExitSuccess;
}

int Dispatch(SampleStore& store, const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& value = options.samples.commandValue;
  // options.samples.command must be set, since it is dereferenced without a check. The return
  // after the switch is reached only for a value outside the five enumerators.
  switch (*options.samples.command) {
    case SampleCommand::List:
      return List(store, options, out);
    case SampleCommand::Save:
      return Save(store, options, out);
    case SampleCommand::Delete:
      return Delete(store, value, out, err);
    case SampleCommand::Import:
      return Import(store, options, out, err);
    case SampleCommand::Export:
      return Export(store, value, out, err);
  }
  return kExitUsage;
}

// The analysis's fields from the sample: the regression on a sample's paired t takes the six
// statistics as the worksheet does; every other analysis takes them as its own fields.
bool TakeSample(CliOptions& options, const ControlSample& sample, std::ostream& err) {
  // An analysis not chosen defaults to the regression, and a side not chosen defaults to Y.
  const SingleCaseAnalysis analysis =
      options.single.analysis.value_or(SingleCaseAnalysis::Regression);
  const SampleSide side = options.single.variable.value_or(SampleSide::Y);
  // The identity is recorded before the fields, on every path, so the report can name the sample.
  options.samples.identity = IdentityFor(sample, analysis, side);
  // For the regression on a sample with no r, all six statistics go into fields 1-6 as on the
  // worksheet, and options.single.r is left as it was.
  if (analysis == SingleCaseAnalysis::Regression && !sample.HoldsR()) {
    std::copy(sample.stats.begin(), sample.stats.end(), options.fields.begin());
    return true;
  }
  const FieldTexts texts = SampleFieldTexts(sample, side);
  // When the analysis reads r and the sample's texts yield none, the sample is refused, since no
  // field can stand in for it.
  if (Reads(analysis, CaseField::R) && TextOf(texts, CaseField::R).empty()) {
    err << kTool << "the sample '" << PrintableText(sample.name)
        << "' gives no correlation of X and Y from its paired t\n";
    return false;
  }
  options.single.mean = TextOf(texts, CaseField::Mean);
  options.single.sd = TextOf(texts, CaseField::Sd);
  options.single.r = TextOf(texts, CaseField::R);
  // Each pair joins a 1-based worksheet field number to its case field; the loop writes each at
  // number minus one.
  const std::pair<int, CaseField> shared[] = {{kFieldMeanX, CaseField::MeanX},
                                              {kFieldSdX, CaseField::SdX},
                                              {kFieldMeanY, CaseField::MeanY},
                                              {kFieldSdY, CaseField::SdY},
                                              {kFieldN, CaseField::N}};
  for (const auto& [worksheetField, field] : shared)
    options.fields[worksheetField - 1] = TextOf(texts, field);
  return true;
}

}  // namespace

std::string LibraryPathFor(const SampleOptions& options) {
  // An explicit --samples-db path is returned as typed. Otherwise SamplesLibraryPath is asked,
  // with SystemVariable given as its way of reading variables.
  if (options.libraryPath) return *options.libraryPath;
  return SamplesLibraryPath(SystemVariable);
}

int RunSampleCommand(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const SampleCommand command = *options.samples.command;
  // List and Export only read, so the store is opened with Read; Save, Delete and Import open it
  // with Change.
  const bool reads = command == SampleCommand::List || command == SampleCommand::Export;
  try {
    SampleStore store(LibraryPathFor(options.samples),
                      reads ? LibraryAccess::Read : LibraryAccess::Change);
    return Dispatch(store, options, out, err);
  } catch (const SampleStoreError& error) {
    // Store errors carry the kTool prefix. Rejections are written bare, since their text is a full
    // refusal. Both cases end in kExitRejected.
    err << kTool << ForTerminal(error.what()) << '\n';
  } catch (const SampleRejected& rejected) {
    err << ForTerminal(rejected.what()) << '\n';
  }
  return kExitRejected;
}

std::optional<SampleLookup> OpenSampleLookup(const SampleOptions& options, std::ostream& err) {
  std::shared_ptr<SampleStore> store;
  try {
    // The store is held in a shared_ptr so that the returned function's copies keep it open after
    // this call returns.
    store = std::make_shared<SampleStore>(LibraryPathFor(options), LibraryAccess::Read);
  } catch (const SampleStoreError& error) {
    err << kTool << ForTerminal(error.what()) << '\n';
    return std::nullopt;
  }
  // Rows are read on one thread only, so the cache needs no lock. It is emptied when full, so a
  // file naming many different samples takes bounded memory; a name longer than any a library
  // holds is not looked up at all.
  auto cache = std::make_shared<std::map<std::string, std::optional<LibrarySample>>>();
  return [store, cache](const std::string& name) -> std::optional<LibrarySample> {
    // A trimmed name over kMaxSampleNameLength gives nothing at once and is not cached.
    if (CharacterCount(TrimmedName(name)) > kMaxSampleNameLength) return std::nullopt;
    // The cache is keyed on the name exactly as given, untrimmed, so "a" and " a" are separate
    // entries.
    const auto cached = cache->find(name);
    if (cached != cache->end()) return cached->second;
    std::optional<LibrarySample> found;
    if (const auto sample = store->Find(name)) {
      // A sample whose paired t fails PairedTFault throws with that fault's text. Nothing is
      // cached in that case, so a later row naming it throws again.
      if (const auto fault = PairedTFault(*sample)) throw std::runtime_error(*fault);
      found = LibrarySample{sample->stats, sample->Identity()};
    }
    // At 4096 entries the whole map is emptied before the insert. For example, the 4097th distinct
    // name starts a fresh cache holding only itself.
    if (cache->size() >= kCachedSampleNames) cache->clear();
    // Absent names are cached as nothing too, so a missing sample is also looked up only once.
    cache->emplace(name, found);
    return found;
  };
}

bool UseLibrarySample(CliOptions& options, std::ostream& err) {
  // Without --sample, nothing is changed and the run goes on.
  if (!options.samples.sampleName) return true;
  const std::string& name = *options.samples.sampleName;
  try {
    // The store is opened read-only and only for this lookup; a store error becomes a message on
    // err and false.
    SampleStore store(LibraryPathFor(options.samples), LibraryAccess::Read);
    const auto sample = store.Find(name);
    if (!sample) {
      err << kTool << NoSuchSample(name, store);
      return false;
    }
    return TakeSample(options, *sample, err);
  } catch (const SampleStoreError& error) {
    err << kTool << ForTerminal(error.what()) << '\n';
    return false;
  }
}
