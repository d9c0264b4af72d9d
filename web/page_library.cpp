/*
 * Each member opens its own SampleStore on path_ for its one call. Attempt turns the store's
 * refusals and failures into an outcome with done false and the exception's text. List and Export
 * catch nothing, so a SampleStoreError reaches their caller.
 */
#include "page_library.h"

#include "samples/rounding_text.h"
#include "samples/sample_exchange.h"
#include "samples/sample_rules.h"
#include "samples/transfer_texts.h"

namespace {

// Any other exception passes through to the caller.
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
  // done is Remove's own answer, with nothing to say.
  return Attempt([&] { return LibraryOutcome{SampleStore(path_).Remove(name), ""}; });
}

LibraryOutcome PageLibrary::Import(std::string_view fileName, std::string text, ClashPolicy policy,
                                   const ImportProgress& progress) const {
  // The text is read before the store is opened, so a file that cannot be read leaves the library
  // untouched.
  const auto read = SampleImport::FromText(std::move(text));
  if (const auto* problem = std::get_if<ImportProblem>(&read))
    return {false, ImportProblemText(*problem, std::string(fileName), Audience::Page)};
  return Attempt([&] {
    SampleStore store(path_);
    const ImportSummary summary = std::get<SampleImport>(read).Into(store, policy, progress);
    return LibraryOutcome{true, ImportSummaryText(summary, Audience::Page)};
  });
}

std::string PageLibrary::Export(std::string_view fileName) const {
  return WriteSamplesText(List(), FormatForFileName(fileName));
}

std::string RoundingSentence(const std::array<std::string, kSampleStatCount>& stats) {
  return StatisticsFault(stats) ? std::string() : DescribeRounding(stats);
}
