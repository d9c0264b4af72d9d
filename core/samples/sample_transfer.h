#pragma once
// Importing a samples file into the library and exporting the library to a file: the one flow that
// the command line and the Samples dialog share. Each front end shows the outcome in its own words,
// which live together in transfer_texts.h.

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "samples/sample_exchange.h"
#include "samples/sample_store.h"

// The largest samples file an import reads: some 60,000 samples as JSON, twice as many as CSV,
// far more than any library holds, and a bound on the memory an import takes.
inline constexpr std::size_t kMaxImportBytes = std::size_t{16} << 20;

struct ImportProblem {
  enum class Kind {
    Unreadable,  // the file cannot be read: reason says why
    NotSamples,  // the file as a whole is not a samples file: reason says why
    Rejected,    // some records cannot be stored: rejected lists them
  };
  Kind kind;
  std::string reason;
  std::vector<RecordRejection> rejected;
};

// Told now and then how far an import has gone, from 0 to 1.
using ImportProgress = std::function<void(double)>;

// A samples file read and checked whole, ready to be stored all at once. It keeps the file's text
// and reads its samples again each time they are needed, so that the memory it takes is the
// file's rather than that of every sample parsed from it.
class SampleImport {
 public:
  static std::variant<SampleImport, ImportProblem> Read(const std::string& path);
  // A file's text already in memory, as the page has it.
  static std::variant<SampleImport, ImportProblem> FromText(std::string text);

  std::size_t Count() const { return count_; }
  // How many of the samples have a name already in the library.
  int Clashes(SampleStore& store) const;
  ImportSummary Into(SampleStore& store, ClashPolicy policy,
                     const ImportProgress& progress = {}) const;

 private:
  SampleImport(std::string text, std::size_t count) : text_(std::move(text)), count_(count) {}

  std::string text_;
  std::size_t count_;
};

struct ExportProblem {
  enum class Kind {
    TheLibraryItself,  // the file named is the library's own file (or its -wal or -shm)
    Unwritable,        // reason says why
  };
  Kind kind;
  std::string reason;
};

// How many samples were written.
struct ExportDone {
  std::size_t count;
};

// Writes every sample of the library to path (CSV when it ends in .csv, JSON otherwise), whole
// or not at all.
std::variant<ExportDone, ExportProblem> ExportLibrary(SampleStore& store, const std::string& path);
