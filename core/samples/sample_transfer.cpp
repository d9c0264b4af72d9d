#include "samples/sample_transfer.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "text_io/atomic_file.h"
#include "text_io/file_reading.h"

namespace {

// Samples between two reports of an import's progress: often enough for a smooth bar, seldom
// enough to cost nothing beside storing them.
constexpr std::size_t kSamplesPerProgress = 1000;

// The store reads an import's samples twice: for their names, then to store them.
constexpr std::size_t kStoreReadings = 2;

// Every sample of a text that has been checked whole, read again.
SampleSource SamplesOf(const std::string& text) {
  return [&text](const std::function<void(ControlSample)>& take) {
    ReadSamplesInto(text, [&take](ControlSample&& sample) { take(std::move(sample)); });
  };
}

// The files SQLite keeps beside a library while it is in use.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::filesystem::path Canonical(const std::string& path) {
  std::error_code error;
  const auto canonical = std::filesystem::weakly_canonical(path, error);
  return error ? std::filesystem::path(path) : canonical;
}

// Whether path names the library or one of its companions, by any spelling or link.
bool IsLibraryFile(const std::string& path, const std::string& library) {
  std::error_code error;
  if (std::filesystem::equivalent(path, library, error)) return true;
  const std::string target = Canonical(path).string();
  const std::string base = Canonical(library).string();
  return target == base ||
         std::any_of(kCompanionSuffixes.begin(), kCompanionSuffixes.end(),
                     [&](std::string_view suffix) { return target == base + std::string(suffix); });
}

}  // namespace

std::variant<SampleImport, ImportProblem> SampleImport::Read(const std::string& path) {
  auto bytes = ReadWholeFile(path, kMaxImportBytes);
  if (const auto* unreadable = std::get_if<UnreadableFile>(&bytes))
    return ImportProblem{ImportProblem::Kind::Unreadable, unreadable->reason, {}};
  if (std::holds_alternative<OversizedFile>(bytes)) {
    return ImportProblem{ImportProblem::Kind::NotSamples,
                         "the file is larger than " + std::to_string(kMaxImportBytes >> 20) +
                             " MB, more than a samples file holds",
                         {}};
  }
  return FromText(std::move(std::get<std::string>(bytes)));
}

std::variant<SampleImport, ImportProblem> SampleImport::FromText(std::string text) {
  std::size_t count = 0;
  std::vector<RecordRejection> rejected;
  try {
    rejected = ReadSamplesInto(text, [&count](ControlSample&&) { ++count; });
  } catch (const ExchangeError& error) {
    return ImportProblem{ImportProblem::Kind::NotSamples, error.what(), {}};
  }
  if (!rejected.empty())
    return ImportProblem{ImportProblem::Kind::Rejected, {}, std::move(rejected)};
  return SampleImport(std::move(text), count);
}

int SampleImport::Clashes(SampleStore& store) const { return store.Taken(SamplesOf(text_)); }

ImportSummary SampleImport::Into(SampleStore& store, ClashPolicy policy,
                                 const ImportProgress& progress) const {
  if (!progress) return store.Import(SamplesOf(text_), policy);
  const double readings = static_cast<double>(kStoreReadings * std::max<std::size_t>(count_, 1));
  std::size_t handed = 0;
  const SampleSource counted = [&](const std::function<void(ControlSample)>& take) {
    SamplesOf(text_)([&](ControlSample sample) {
      take(std::move(sample));
      if (++handed % kSamplesPerProgress == 0) progress(static_cast<double>(handed) / readings);
    });
  };
  return store.Import(counted, policy);
}

std::variant<ExportDone, ExportProblem> ExportLibrary(SampleStore& store, const std::string& path) {
  if (IsLibraryFile(path, store.Path()))
    return ExportProblem{ExportProblem::Kind::TheLibraryItself, {}};
  const auto samples = store.List();
  if (auto reason = WriteFileAtomically(path, WriteSamplesText(samples, FormatForFileName(path)))) {
    return ExportProblem{ExportProblem::Kind::Unwritable, std::move(*reason)};
  }
  return ExportDone{samples.size()};
}
