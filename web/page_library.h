#pragma once
// The page's library of control samples: the project's own SQLite store, on a file that the
// page keeps in the browser's IndexedDB between visits (Emscripten's IDBFS), so its rules, its
// messages and its JSON and CSV files are the desktop program's. Each call opens the file, does
// its work in one transaction and closes it again, so the page can save the file to IndexedDB
// after every change and read it back before the next.

#include <string>
#include <string_view>
#include <vector>

#include "samples/control_sample.h"
#include "samples/sample_store.h"
#include "samples/sample_transfer.h"

// What a change or an import says to the user; message is empty when there is nothing to say.
struct LibraryOutcome {
  bool done = false;
  std::string message;
};

class PageLibrary {
 public:
  explicit PageLibrary(std::string path) : path_(std::move(path)) {}

  // The samples in name order; throws SampleStoreError when the file cannot be used.
  std::vector<ControlSample> List() const;
  LibraryOutcome Save(const ControlSample& sample) const;
  LibraryOutcome Remove(std::string_view name) const;
  // A JSON or CSV samples file: all or nothing, as the desktop program imports it, telling its
  // progress as it stores the samples.
  LibraryOutcome Import(std::string_view fileName, std::string text, ClashPolicy policy,
                        const ImportProgress& progress = {}) const;
  // The whole library as a JSON or CSV samples file, chosen by the file name's ending.
  std::string Export(std::string_view fileName) const;

 private:
  std::string path_;
};

// The recovered r and its rounding interval for six statistics as typed, as the Samples dialog
// shows them; empty for statistics that a Compute would refuse.
std::string RoundingSentence(const std::array<std::string, kSampleStatCount>& stats);
