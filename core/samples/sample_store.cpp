#include "samples/sample_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "samples/schema.h"
#include "samples/sqlite_db.h"
#include "text_io/text_quoting.h"
#include "text_io/utf8.h"

namespace {

// Renamed clashes become "name (2)", "name (3)"...; a library never holds this many of one name.
constexpr int kMaxRenameSuffix = 10000;

constexpr std::string_view kColumns =
    "name, mean_x, sd_x, mean_y, sd_y, t, n, label_x, label_y, source, notes, created, updated, r";

// How a message about the library ends: only a change can be said not to have happened.
std::string Ending(LibraryAccess access) {
  return access == LibraryAccess::Change ? "; nothing was changed." : ".";
}

std::string MessageFor(const SqliteFailure& failure, const std::string& path,
                       LibraryAccess access) {
  const std::string file = "The samples library " + Quoted(path);
  switch (failure.Code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return file + " is in use by another program" + Ending(access) + " Try again in a moment.";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return file + " is read-only" + Ending(access);
    case SQLITE_CORRUPT:
      return file + " is damaged" + Ending(access);
    case SQLITE_NOTADB:
      return Quoted(path) + " is not a samples library" + Ending(access);
    case SQLITE_CANTOPEN:
      return "Cannot open the samples library " + Quoted(path) + ".";
    default:
      return file + " could not be used (" + failure.what() + ")" + Ending(access);
  }
}

// A file whose permissions allow no writing is treated as read-only even for a user, such as
// root, whom the system would let write it: the mark says the file is not to change.
bool MarkedReadOnly(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// Whether the library and its folder, which holds the -wal and -shm files, can be written here.
bool Writable(const std::string& path) {
  const std::string folder = FolderOf(path);
  return !MarkedReadOnly(path) && !MarkedReadOnly(folder) && access(path.c_str(), W_OK) == 0 &&
         access(folder.c_str(), W_OK) == 0;
}

// The library as a URI that SQLite reads without locking or writing anything beside it: the
// file's owner is not changing it while nobody here can.
std::string ImmutableUri(const std::string& path) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::error_code error;
  const std::string absolute = std::filesystem::absolute(path, error).string();
  std::string uri = "file://";
  for (const char c : error ? path : absolute) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain =
        std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos;
    if (plain) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri + "?immutable=1";
}

std::unique_ptr<SqliteDb> OpenImmutable(const std::string& path) {
  return std::make_unique<SqliteDb>(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// What the store reads: today's columns, or an older layout's with its missing ones empty.
std::string SelectColumns(long long version) {
  constexpr long long kLabelsAdded = 2;
  constexpr long long kRAdded = 3;
  if (version >= kRAdded) return std::string(kColumns);
  const std::string labels =
      version >= kLabelsAdded ? "label_x, label_y" : "'' AS label_x, '' AS label_y";
  return "name, mean_x, sd_x, mean_y, sd_y, t, n, " + labels +
         ", source, notes, created, updated, NULL AS r";
}

void CreateFolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code ignored;  // a failure shows up as SQLite's cannot-open
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
}

// quick_check reads every page, which finds a damaged file before anything relies on it; a
// library is a few pages.
void CheckIntact(SqliteDb& db) {
  SqliteStatement check(db.Handle(), "PRAGMA quick_check");
  if (!check.Step() || check.Text(0) != "ok") throw SqliteFailure(SQLITE_CORRUPT, "quick_check");
}

ControlSample ReadRow(const SqliteStatement& row) {
  ControlSample sample;
  sample.name = row.Text(0);
  for (int k = 0; k < kSampleStatCount; ++k) sample.stats[k] = row.Text(1 + k);
  sample.labelX = row.Text(7);
  sample.labelY = row.Text(8);
  sample.source = row.Text(9);
  sample.notes = row.Text(10);
  sample.created = row.Text(11);
  sample.updated = row.Text(12);
  sample.r = row.Text(13);
  return sample;
}

// Binds the fourteen columns in kColumns' order, from parameter 1.
void BindSample(SqliteStatement& statement, const ControlSample& sample) {
  statement.Bind(1, sample.name);
  for (int k = 0; k < kSampleStatCount; ++k) statement.Bind(2 + k, sample.stats[k]);
  statement.Bind(8, sample.labelX).Bind(9, sample.labelY).Bind(10, sample.source);
  statement.Bind(11, sample.notes).Bind(12, sample.created).Bind(13, sample.updated);
  statement.BindOrNull(14, sample.r);
}

void CheckRules(const ControlSample& sample) {
  if (auto fault = SampleFault(sample)) throw SampleRejected(*fault);
}

constexpr std::string_view kTakenSql = "SELECT 1 FROM samples WHERE name = ?1";
constexpr std::string_view kUpdateSql =
    "UPDATE samples SET name = ?1, mean_x = ?2, sd_x = ?3, mean_y = ?4, sd_y = ?5, t = ?6, "
    "n = ?7, label_x = ?8, label_y = ?9, source = ?10, notes = ?11, created = ?12, "
    "updated = ?13, r = ?14 WHERE name = ?15";

std::string InsertSql() {
  return "INSERT INTO samples (" + std::string(kColumns) +
         ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";
}

// Whether the library holds the name, by a prepared kTakenSql; left ready for the next name.
bool Holds(SqliteStatement& taken, std::string_view name) {
  taken.Reset().Bind(1, name);
  const bool found = taken.Step();
  taken.Reset();
  return found;
}

// The statements that store samples, prepared once, so that an import of many runs each of them
// again rather than preparing it anew for every sample.
class Writes {
 public:
  explicit Writes(sqlite3* db)
      : taken_(db, kTakenSql), insert_(db, InsertSql()), update_(db, kUpdateSql) {}

  bool Taken(std::string_view name) { return Holds(taken_, name); }

  void Insert(const ControlSample& sample) {
    BindSample(insert_.Reset(), sample);
    insert_.Step();
  }

  void Overwrite(std::string_view oldName, const ControlSample& sample) {
    BindSample(update_.Reset(), sample);
    update_.Bind(15, oldName);
    update_.Step();
  }

 private:
  SqliteStatement taken_;
  SqliteStatement insert_;
  SqliteStatement update_;
};

std::string TakenMessage(std::string_view storedName) {
  return "A sample named '" + std::string(storedName) + "' is already in the library.";
}

// Names for renamed clashes, "name (2)", "name (3)"...: never one the library holds or that
// another sample of the import has, and each name's count carried on, so that many clashes of
// one name cost one look-up each rather than one for every name before them.
class FreeNames {
 public:
  FreeNames(std::set<std::string> reserved, std::function<bool(const std::string&)> taken)
      : reserved_(std::move(reserved)), taken_(std::move(taken)) {}

  std::string For(const std::string& name) {
    int& suffix = nextSuffix_.try_emplace(NameKey(name), kFirstSuffix).first->second;
    for (; suffix < kMaxRenameSuffix; ++suffix) {
      const std::string tail = " (" + std::to_string(suffix) + ")";
      // Cut the base so the new name stays within the length limit.
      std::string base = name;
      while (!base.empty() && CharacterCount(base + tail) > kMaxSampleNameLength)
        DropLastCharacter(base);
      const std::string candidate = base + tail;
      if (reserved_.contains(NameKey(candidate)) || taken_(candidate)) continue;
      reserved_.insert(NameKey(candidate));
      return candidate;
    }
    throw SampleRejected("No free name is left for '" + name + "'.");
  }

 private:
  static constexpr int kFirstSuffix = 2;
  std::set<std::string> reserved_;  // by NameKey
  std::function<bool(const std::string&)> taken_;
  std::map<std::string, int> nextSuffix_;
};

// The incoming names, by NameKey, in one reading of the source; SampleRejected when a sample
// breaks the rules or, failing that, when two have the same name.
std::set<std::string> IncomingNames(const SampleSource& samples) {
  std::set<std::string> names;
  std::string twice;
  samples([&](ControlSample sample) {
    sample.name = TrimmedName(sample.name);
    CheckRules(sample);
    if (!names.insert(NameKey(sample.name)).second && twice.empty()) twice = sample.name;
  });
  if (!twice.empty()) throw SampleRejected("Two of the samples are named '" + twice + "'.");
  return names;
}

void CheckKind(SqliteDb& db, const std::string& path, LibraryAccess access) {
  switch (ClassifyFile(db)) {
    case FileKind::Foreign:
      throw SampleStoreError(
          Quoted(path) + " is a database of another kind, not a samples library" + Ending(access));
    case FileKind::Newer:
      throw SampleStoreError("The samples library " + Quoted(path) +
                             " was written by a newer version of Quenlock" + Ending(access));
    case FileKind::Empty:
    case FileKind::Library:
      break;
  }
}

}  // namespace

std::string CurrentUtcTime() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &now);  // Windows' reentrant gmtime, its arguments the other way round
#else
  gmtime_r(&now, &utc);
#endif
  char text[sizeof "2000-01-01T00:00:00Z"];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

template <class Work>
auto SampleStore::Guarded(Work&& work) {
  try {
    return work();
  } catch (const SqliteFailure& failure) {
    throw SampleStoreError(MessageFor(failure, path_, access_));
  }
}

SampleStore::SampleStore(std::string path, LibraryAccess access,
                         std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)), access_(access) {
  // SQLite keeps a library of these names in memory or in a temporary file, gone at the end.
  if (path_.empty() || path_ == ":memory:")
    throw SampleStoreError("A samples library needs the name of a file, not " + Quoted(path_) +
                           Ending(access_));
  Guarded([this, busyTimeout] {
    if (access_ == LibraryAccess::Read) {
      OpenForReading();
    } else {
      OpenFile(busyTimeout);
    }
  });
}

SampleStore::~SampleStore() = default;

void SampleStore::OpenForReading() {
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return;
  // Opened for writing where it may be, so that closing it tidies its -wal and -shm files away;
  // nothing is written.
  if (Writable(path_)) {
    db_ = std::make_unique<SqliteDb>(path_, SQLITE_OPEN_READWRITE);
  } else {
    db_ = OpenImmutable(path_);
  }
  sqlite3_busy_timeout(db_->Handle(), static_cast<int>(kDefaultBusyTimeout.count()));
  CheckIntact(*db_);
  CheckKind(*db_, path_, access_);
  version_ = db_->QueryInteger("PRAGMA user_version");
}

void SampleStore::OpenFile(std::chrono::milliseconds busyTimeout) {
  std::error_code error;
  // A library that cannot be written here is read as it stands, so that the change fails as
  // read-only and no -wal or -shm file is left beside it.
  if (std::filesystem::exists(path_, error) && !Writable(path_)) {
    db_ = OpenImmutable(path_);
  } else {
    CreateFolderOf(path_);
    db_ = std::make_unique<SqliteDb>(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  }
  sqlite3_busy_timeout(db_->Handle(), static_cast<int>(busyTimeout.count()));
  CheckIntact(*db_);
  CheckKind(*db_, path_, access_);
  if (db_->IsReadOnly()) {
    if (db_->QueryInteger("PRAGMA user_version") < kSchemaVersion)
      throw SqliteFailure(SQLITE_READONLY, "read-only");
  } else {
    db_->Execute("PRAGMA journal_mode=WAL");
    MigrateToCurrent(*db_);
  }
  version_ = kSchemaVersion;
}

std::vector<ControlSample> SampleStore::List() {
  return Guarded([this] {
    std::vector<ControlSample> samples;
    if (!db_ || version_ == 0) return samples;  // no library yet, or an empty file
    SqliteStatement query(db_->Handle(), "SELECT " + SelectColumns(version_) +
                                             " FROM samples ORDER BY name COLLATE NOCASE");
    while (query.Step()) samples.push_back(ReadRow(query));
    return samples;
  });
}

std::optional<ControlSample> SampleStore::Find(std::string_view name) {
  return Guarded([&]() -> std::optional<ControlSample> {
    if (!db_ || version_ == 0) return std::nullopt;
    SqliteStatement query(db_->Handle(),
                          "SELECT " + SelectColumns(version_) + " FROM samples WHERE name = ?1");
    query.Bind(1, TrimmedName(name));
    if (!query.Step()) return std::nullopt;
    return ReadRow(query);
  });
}

void SampleStore::Add(ControlSample sample) {
  sample.name = TrimmedName(sample.name);
  CheckRules(sample);
  Guarded([&] {
    WriteTransaction transaction(*db_);
    if (const auto stored = Find(sample.name)) throw SampleRejected(TakenMessage(stored->name));
    sample.created = sample.updated = CurrentUtcTime();
    Writes(db_->Handle()).Insert(sample);
    transaction.Commit();
  });
}

void SampleStore::Replace(std::string_view oldName, ControlSample sample) {
  sample.name = TrimmedName(sample.name);
  CheckRules(sample);
  Guarded([&] {
    WriteTransaction transaction(*db_);
    const auto old = Find(oldName);
    if (!old) throw SampleRejected("There is no sample named '" + std::string(oldName) + "'.");
    if (NameKey(old->name) != NameKey(sample.name)) {
      if (const auto stored = Find(sample.name)) throw SampleRejected(TakenMessage(stored->name));
    }
    sample.created = old->created;
    sample.updated = CurrentUtcTime();
    Writes(db_->Handle()).Overwrite(old->name, sample);
    transaction.Commit();
  });
}

bool SampleStore::Remove(std::string_view name) {
  return Guarded([&] {
    WriteTransaction transaction(*db_);
    SqliteStatement remove(db_->Handle(), "DELETE FROM samples WHERE name = ?1");
    remove.Bind(1, TrimmedName(name));
    remove.Step();
    const bool removed = sqlite3_changes(db_->Handle()) > 0;
    transaction.Commit();
    return removed;
  });
}

ImportSummary SampleStore::Import(const SampleSource& samples, ClashPolicy policy) {
  std::set<std::string> incoming = IncomingNames(samples);
  return Guarded([&] {
    ImportSummary summary;
    WriteTransaction transaction(*db_);
    Writes writes(db_->Handle());
    FreeNames freeNames(std::move(incoming),
                        [&writes](const std::string& name) { return writes.Taken(name); });
    const std::string now = CurrentUtcTime();
    samples([&](ControlSample sample) {
      sample.name = TrimmedName(sample.name);
      if (sample.created.empty()) sample.created = now;
      if (sample.updated.empty()) sample.updated = now;
      if (!writes.Taken(sample.name)) {
        writes.Insert(sample);
        ++summary.added;
      } else if (policy == ClashPolicy::Skip) {
        ++summary.skipped;
      } else if (policy == ClashPolicy::Replace) {
        writes.Overwrite(sample.name, sample);
        ++summary.replaced;
      } else {
        sample.name = freeNames.For(sample.name);
        writes.Insert(sample);
        summary.renamed.push_back(sample.name);
      }
    });
    transaction.Commit();
    return summary;
  });
}

ImportSummary SampleStore::Import(const std::vector<ControlSample>& samples, ClashPolicy policy) {
  return Import(
      [&samples](const auto& take) {
        for (const ControlSample& sample : samples) take(sample);
      },
      policy);
}

int SampleStore::Taken(const SampleSource& samples) {
  return Guarded([&] {
    int taken = 0;
    if (!db_ || version_ == 0) return taken;
    SqliteStatement query(db_->Handle(), kTakenSql);
    samples([&](const ControlSample& sample) { taken += Holds(query, TrimmedName(sample.name)); });
    return taken;
  });
}
