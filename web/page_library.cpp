#include "page_library.h"

#include "samples/rounding_text.h"
#include "samples/sample_exchange.h"
#include "samples/sample_rules.h"

namespace {

// The desktop program's Samples dialog says the same, with its carriage returns.
std::string RejectedRecordsText(const std::vector<RecordRejection>& rejected) {
  std::string text = "Nothing was imported. These records cannot be stored:";
  for (const auto& rejection : rejected)
    text += "\n\nRecord " + std::to_string(rejection.number) + ": " + rejection.reason;
  return text;
}

std::string ImportSummaryText(const ImportSummary& summary) {
  std::string text = "Imported: " + std::to_string(summary.added) + " added, " +
                     std::to_string(summary.replaced) + " replaced, " +
                     std::to_string(summary.renamed.size()) + " renamed, " +
                     std::to_string(summary.skipped) + " skipped.";
  for (const auto& name : summary.renamed) text += "\nStored as '" + name + "'";
  return text;
}

template <typename Work>
LibraryOutcome Attempt(Work&& work) {
  try {
    return work();
  } catch (const SampleRejected& rejected) {
    return {false, rejected.what()};
  } catch (const SampleStoreError& error) {
    return {false, error.what()};
  }
}

}  // namespace

std::vector<ControlSample> PageLibrary::List() const { return SampleStore(path_).List(); }

LibraryOutcome PageLibrary::Save(const ControlSample& sample) const {
  return Attempt([&] {
    SampleStore(path_).Add(sample);
    return LibraryOutcome{true, ""};
  });
}

LibraryOutcome PageLibrary::Remove(std::string_view name) const {
  return Attempt([&] { return LibraryOutcome{SampleStore(path_).Remove(name), ""}; });
}

LibraryOutcome PageLibrary::Import(std::string_view fileName, std::string_view text,
                                   ClashPolicy policy) const {
  ReadSamples read;
  try {
    read = ReadSamplesText(text);
  } catch (const ExchangeError& error) {
    return {false, std::string(fileName) + ": " + error.what() + "; nothing was imported."};
  }
  if (!read.rejected.empty()) return {false, RejectedRecordsText(read.rejected)};
  return Attempt([&] {
    return LibraryOutcome{true, ImportSummaryText(SampleStore(path_).Import(read.samples, policy))};
  });
}

std::string PageLibrary::Export(std::string_view fileName) const {
  return WriteSamplesText(List(), FormatForFileName(fileName));
}

std::string RoundingSentence(const std::array<std::string, kSampleStatCount>& stats) {
  return StatisticsFault(stats) ? std::string() : DescribeRounding(stats);
}
