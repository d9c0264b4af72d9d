#include "samples/sample_transfer.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "text_io/atomic_file.h"
#include "text_io/file_reading.h"

namespace {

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
  ReadSamples read;
  try {
    read = ReadSamplesText(std::get<std::string>(bytes));
  } catch (const ExchangeError& error) {
    return ImportProblem{ImportProblem::Kind::NotSamples, error.what(), {}};
  }
  if (!read.rejected.empty())
    return ImportProblem{ImportProblem::Kind::Rejected, {}, std::move(read.rejected)};
  return SampleImport(std::move(read.samples));
}

int SampleImport::Clashes(SampleStore& store) const {
  return static_cast<int>(std::count_if(
      samples_.begin(), samples_.end(),
      [&store](const ControlSample& sample) { return store.Find(sample.name).has_value(); }));
}

ImportSummary SampleImport::Into(SampleStore& store, ClashPolicy policy) const {
  return store.Import(samples_, policy);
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
