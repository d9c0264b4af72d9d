#pragma once
// The library file: one SQLite database that the desktop program and the command line share.
// Every change runs in one transaction; the file is in WAL mode with a busy timeout, so two
// programs may use it at once. A file that is locked, read-only, damaged, of another kind or from
// a newer version raises SampleStoreError with a message for the user, and nothing is written.

#include <chrono>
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

struct ImportSummary {
  int added = 0;
  int replaced = 0;
  int skipped = 0;
  std::vector<std::string> renamed;  // the new names given, in file order
};

class SampleStore {
 public:
  // Opens the library, creating it (and its folder) when missing and bringing an older file up to
  // date.
  // busyTimeout: how long a change waits for another program's transaction before giving up.
  explicit SampleStore(std::string path,
                       std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
  ~SampleStore();
  SampleStore(const SampleStore&) = delete;
  SampleStore& operator=(const SampleStore&) = delete;

  const std::string& Path() const { return path_; }

  // Ordered by name without regard to case.
  std::vector<ControlSample> List();
  std::optional<ControlSample> Find(std::string_view name);

  // A new sample; SampleRejected when it breaks the rules or its name is taken.
  void Add(ControlSample sample);
  // Overwrites the sample called oldName (which may be renamed), keeping its created time.
  void Replace(std::string_view oldName, ControlSample sample);
  // false when there is no such sample.
  bool Remove(std::string_view name);

  // All or nothing: SampleRejected at the first sample that breaks the rules, and then nothing is
  // stored. created and updated are kept where the records give them.
  ImportSummary Import(const std::vector<ControlSample>& samples, ClashPolicy policy);

 private:
  template <class Work>
  auto Guarded(Work&& work);
  void OpenFile(std::chrono::milliseconds busyTimeout);
  bool NameTaken(std::string_view name);
  void Insert(const ControlSample& sample);
  void Overwrite(std::string_view oldName, const ControlSample& sample);
  std::string FreeName(const std::string& name);

  std::string path_;
  std::unique_ptr<SqliteDb> db_;
};

// The current time as the store writes it: ISO 8601 in UTC, to the second.
std::string CurrentUtcTime();
