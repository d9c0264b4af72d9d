#pragma once
// The library file: one SQLite database that the desktop program and the command line share.
// Every change runs in one transaction; the file is in WAL mode with a busy timeout, so two
// programs may use it at once. A file that is locked, read-only, damaged, of another kind or from
// a newer version raises SampleStoreError with a message for the user, and nothing is written.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "samples/control_sample.h"
#include "samples/sample_rules.h"

class SqliteDb;

inline constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

class SampleStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ClashPolicy { Skip, Replace, Rename };

// Hands every sample of an import to the function it is given, in order, the same samples on each
// call: a file read again rather than held whole, so that an import's memory does not grow with
// the file.
using SampleSource = std::function<void(const std::function<void(ControlSample)>&)>;

// Read: the store only lists and finds, and changes nothing on disk: a missing library is an empty
// one (no folder or file is made), and a library it cannot write is read as it stands, leaving no
// -wal or -shm file beside it. Change: the store may add, replace, remove and import, creating the
// library when it is missing.
enum class LibraryAccess { Read, Change };

struct ImportSummary {
  int added = 0;
  int replaced = 0;
  int skipped = 0;
  std::vector<std::string> renamed;  // the new names given, in file order
};

class SampleStore {
 public:
  // Opens the library; for a change, creating it (and its folder) when missing and bringing an
  // older file up to date. A name that SQLite would keep nowhere ("" or ":memory:") is refused.
  // busyTimeout: how long a change waits for another program's transaction before giving up.
  explicit SampleStore(std::string path, LibraryAccess access = LibraryAccess::Change,
                       std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
  ~SampleStore();
  SampleStore(const SampleStore&) = delete;
  SampleStore& operator=(const SampleStore&) = delete;

  const std::string& Path() const { return path_; }

  // Ordered by name without regard to the case of ASCII letters. Names are looked up without
  // regard to the case of ASCII letters and to spaces before and after them.
  std::vector<ControlSample> List();
  std::optional<ControlSample> Find(std::string_view name);

  // A new sample, its name trimmed; SampleRejected when it breaks the rules or its name is taken.
  void Add(ControlSample sample);
  // Overwrites the sample called oldName (which may be renamed), keeping its created time.
  void Replace(std::string_view oldName, ControlSample sample);
  // false when there is no such sample.
  bool Remove(std::string_view name);

  // All or nothing: SampleRejected at the first sample that breaks the rules, or when two have the
  // same name, and then nothing is stored. created and updated are kept where the records give
  // them. A renamed sample never takes a name that the library or another incoming sample has.
  // One transaction, with its statements prepared once; the source is read twice, first for the
  // names and then to store.
  ImportSummary Import(const SampleSource& samples, ClashPolicy policy);
  ImportSummary Import(const std::vector<ControlSample>& samples, ClashPolicy policy);
  // How many of the samples have a name the library holds.
  int Taken(const SampleSource& samples);

 private:
  template <class Work>
  auto Guarded(Work&& work);
  void OpenFile(std::chrono::milliseconds busyTimeout);
  void OpenForReading();

  std::string path_;
  LibraryAccess access_;
  std::unique_ptr<SqliteDb> db_;  // none when reading a library that does not exist
  long long version_ = 0;         // of the file's layout, which reading leaves as it is
};

// The current time as the store writes it: ISO 8601 in UTC, to the second.
std::string CurrentUtcTime();
