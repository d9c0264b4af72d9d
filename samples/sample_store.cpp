/*
 * Keeps the samples library in an SQLite file and offers listing, lookup, adding, replacing,
 * removing and bulk import of control samples. The constructor opens the file, checks that it is
 * intact and of the right kind, and brings a writable one up to the current schema. Every public
 * call runs through Guarded, which turns SQLite failures into a SampleStoreError carrying a
 * message for the user. Writes check the sample rules first and work inside a WriteTransaction,
 * raising before the commit when a name clashes. Names match exactly in SQL, while Replace
 * compares them through NameKey.
 */
#include "samples/sample_store.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "samples/schema.h"
#include "samples/sqlite_db.h"
#include "text_io/utf8.h"

namespace {

// Renamed clashes become "name (2)", "name (3)"...; a library never holds this many of one name.
constexpr int kMaxRenameSuffix = 10000;

// The order matters: ReadRow reads and BindSample binds by position in this list.
constexpr std::string_view kColumns =
    "name, mean_x, sd_x, mean_y, sd_y, t, n, label_x, label_y, source, notes, created, updated";

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Maps SQLite result codes to a sentence for the user; any code not listed falls back to SQLite's
// own text.
std::string MessageFor(const SqliteFailure& failure, const std::string& path) {
  const std::string file = "The samples library " + Quoted(path);
  switch (failure.Code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return file + " is in use by another program; nothing was changed. Try again in a moment.";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return file + " is read-only; nothing was changed.";
    case SQLITE_CORRUPT:
      return file + " is damaged; nothing was changed.";
    case SQLITE_NOTADB:
      return Quoted(path) + " is not a samples library; nothing was changed.";
    case SQLITE_CANTOPEN:
      return "Cannot open the samples library " + Quoted(path) + ".";
    default:
      return file + " could not be used (" + failure.what() + "); nothing was changed.";
  }
}

// A file whose permissions allow no writing is treated as read-only even for a user, such as
// root, whom the system would let write it: the mark says the file is not to change.
bool MarkedReadOnly(const std::string& path) {
  struct stat info {};
  // A file that cannot be stat'ed, such as one not yet created, does not count as read-only, so it
  // gets opened for writing and created.
  if (stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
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
  // No row, or any answer other than "ok", counts as damage and raises SQLITE_CORRUPT, which
  // MessageFor turns into the damaged-file message.
  if (!check.Step() || check.Text(0) != "ok") throw SqliteFailure(SQLITE_CORRUPT, "quick_check");
}

// Column indexes follow kColumns: 0 is the name, 1 to 6 the statistics and 7 to 12 the optional
// texts.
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
  return sample;
}

// Binds the thirteen columns in kColumns' order, from parameter 1.
void BindSample(SqliteStatement& statement, const ControlSample& sample) {
  statement.Bind(1, sample.name);
  for (int k = 0; k < kSampleStatCount; ++k) statement.Bind(2 + k, sample.stats[k]);
  statement.Bind(8, sample.labelX).Bind(9, sample.labelY).Bind(10, sample.source);
  statement.Bind(11, sample.notes).Bind(12, sample.created).Bind(13, sample.updated);
}

void CheckRules(const ControlSample& sample) {
  if (auto fault = SampleFault(sample)) throw SampleRejected(*fault);
}

std::string TakenMessage(std::string_view name) {
  return "A sample named '" + std::string(name) + "' is already in the library.";
}

}  // namespace

std::string CurrentUtcTime() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The buffer is sized by a literal of the same shape as the output, terminator included.
  char text[sizeof "2000-01-01T00:00:00Z"];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Returns whatever work returns. Only SqliteFailure is translated, so SampleRejected and
// SampleStoreError pass through as they are.
template <class Work>
auto SampleStore::Guarded(Work&& work) {
  try {
    return work();
  } catch (const SqliteFailure& failure) {
    throw SampleStoreError(MessageFor(failure, path_));
  }
}

SampleStore::SampleStore(std::string path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)) {
  Guarded([this, busyTimeout] { OpenFile(busyTimeout); });
}

SampleStore::~SampleStore() = default;

void SampleStore::OpenFile(std::chrono::milliseconds busyTimeout) {
  // A file marked read-only is opened read-only, and its folder is not created.
  const bool readOnly = MarkedReadOnly(path_);
  if (!readOnly) CreateFolderOf(path_);
  db_ = std::make_unique<SqliteDb>(
      path_, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Another connection's lock is waited on for up to busyTimeout before SQLITE_BUSY is reported.
  sqlite3_busy_timeout(db_->Handle(), static_cast<int>(busyTimeout.count()));
  CheckIntact(*db_);
  switch (ClassifyFile(*db_)) {
    case FileKind::Foreign:
      throw SampleStoreError(Quoted(path_) +
                             " is a database of another kind, not a samples library; nothing was "
                             "changed.");
    case FileKind::Newer:
      throw SampleStoreError("The samples library " + Quoted(path_) +
                             " was written by a newer version of Quenlock; nothing was changed.");
    case FileKind::Empty:
    case FileKind::Library:
      break;
  }
  // A read-only file cannot be migrated, so one below the current schema version is refused with
  // the read-only message.
  if (db_->IsReadOnly()) {
    if (db_->QueryInteger("PRAGMA user_version") < kSchemaVersion)
      throw SqliteFailure(SQLITE_READONLY, "read-only");
    return;
  }
  db_->Execute("PRAGMA journal_mode=WAL");
  MigrateToCurrent(*db_);
}

std::vector<ControlSample> SampleStore::List() {
  return Guarded([this] {
    std::vector<ControlSample> samples;
    // Sorted by name ignoring ASCII case, so the list order does not depend on capitals.
    SqliteStatement query(db_->Handle(), "SELECT " + std::string(kColumns) +
                                             " FROM samples ORDER BY name COLLATE NOCASE");
    while (query.Step()) samples.push_back(ReadRow(query));
    return samples;
  });
}

std::optional<ControlSample> SampleStore::Find(std::string_view name) {
  return Guarded([&]() -> std::optional<ControlSample> {
    SqliteStatement query(db_->Handle(),
                          "SELECT " + std::string(kColumns) + " FROM samples WHERE name = ?1");
    query.Bind(1, name);
    if (!query.Step()) return std::nullopt;
    return ReadRow(query);
  });
}

// Not guarded itself: in this file it is called only from work that already runs inside Guarded,
// as are Insert and Overwrite.
bool SampleStore::NameTaken(std::string_view name) {
  SqliteStatement query(db_->Handle(), "SELECT 1 FROM samples WHERE name = ?1");
  query.Bind(1, name);
  return query.Step();
}

void SampleStore::Insert(const ControlSample& sample) {
  SqliteStatement insert(db_->Handle(), "INSERT INTO samples (" + std::string(kColumns) +
                                            ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
                                            "?11, ?12, ?13)");
  BindSample(insert, sample);
  insert.Step();
}

void SampleStore::Overwrite(std::string_view oldName, const ControlSample& sample) {
  SqliteStatement update(db_->Handle(),
                         "UPDATE samples SET name = ?1, mean_x = ?2, sd_x = ?3, mean_y = ?4, "
                         "sd_y = ?5, t = ?6, n = ?7, label_x = ?8, label_y = ?9, source = ?10, "
                         "notes = ?11, created = ?12, updated = ?13 WHERE name = ?14");
  BindSample(update, sample);
  update.Bind(14, oldName);
  update.Step();
}

void SampleStore::Add(ControlSample sample) {
  CheckRules(sample);
  Guarded([&] {
    WriteTransaction transaction(*db_);
    // The clash check and the insert happen in one transaction, and a clash raises before the
    // commit.
    if (NameTaken(sample.name)) throw SampleRejected(TakenMessage(sample.name));
    // Any created or updated value set by the caller is replaced.
    sample.created = sample.updated = CurrentUtcTime();
    Insert(sample);
    transaction.Commit();
  });
}

void SampleStore::Replace(std::string_view oldName, ControlSample sample) {
  CheckRules(sample);
  Guarded([&] {
    WriteTransaction transaction(*db_);
    // Find wraps itself in Guarded. An error it translates is a SampleStoreError, which the outer
    // Guarded lets through.
    const auto old = Find(oldName);
    if (!old) throw SampleRejected("There is no sample named '" + std::string(oldName) + "'.");
    // A rename that changes only ASCII case, say "Alpha" to "ALPHA", skips the clash check; a
    // rename to any other name must find that name free.
    if (NameKey(oldName) != NameKey(sample.name) && NameTaken(sample.name))
      throw SampleRejected(TakenMessage(sample.name));
    // The stored creation time is kept; only updated is new.
    sample.created = old->created;
    sample.updated = CurrentUtcTime();
    Overwrite(oldName, sample);
    transaction.Commit();
  });
}

bool SampleStore::Remove(std::string_view name) {
  return Guarded([&] {
    WriteTransaction transaction(*db_);
    SqliteStatement remove(db_->Handle(), "DELETE FROM samples WHERE name = ?1");
    remove.Bind(1, name);
    remove.Step();
    // sqlite3_changes counts the rows changed by this connection's last statement, so a name that
    // matched nothing gives false.
    const bool removed = sqlite3_changes(db_->Handle()) > 0;
    transaction.Commit();
    return removed;
  });
}

std::string SampleStore::FreeName(const std::string& name) {
  // Tries " (2)" upward; with "Trial" and "Trial (2)" both taken it returns "Trial (3)".
  for (int suffix = 2; suffix < kMaxRenameSuffix; ++suffix) {
    const std::string tail = " (" + std::to_string(suffix) + ")";
    // Cut the base so the new name stays within the length limit.
    std::string base = name;
    // Characters, not bytes, are counted. The base loses its last character until base and tail
    // fit, and a base cut to nothing leaves a name of the tail alone.
    while (!base.empty() && CharacterCount(base + tail) > kMaxSampleNameLength)
      DropLastCharacter(base);
    if (!NameTaken(base + tail)) return base + tail;
  }
  throw SampleRejected("No free name is left for '" + name + "'.");
}

ImportSummary SampleStore::Import(const std::vector<ControlSample>& samples, ClashPolicy policy) {
  // Every sample is checked before the transaction starts, so a single rule failure imports none
  // of them.
  for (const auto& sample : samples) CheckRules(sample);
  return Guarded([&] {
    ImportSummary summary;
    WriteTransaction transaction(*db_);
    const std::string now = CurrentUtcTime();
    // Each sample is a copy, so the timestamps and new names set here never reach the caller's
    // list.
    for (ControlSample sample : samples) {
      // Timestamps that came with the file are kept; empty ones all get the same time for the
      // whole import.
      if (sample.created.empty()) sample.created = now;
      if (sample.updated.empty()) sample.updated = now;
      if (!NameTaken(sample.name)) {
        Insert(sample);
        ++summary.added;
      } else if (policy == ClashPolicy::Skip) {
        ++summary.skipped;
      } else if (policy == ClashPolicy::Replace) {
        // The clashing row is overwritten entirely, its created time included, by the imported
        // sample.
        Overwrite(sample.name, sample);
        ++summary.replaced;
      } else {
        // Queries inside a transaction see its own inserts, so two imported samples that clash on
        // one name get " (2)" and " (3)".
        sample.name = FreeName(sample.name);
        Insert(sample);
        summary.renamed.push_back(sample.name);
      }
    }
    transaction.Commit();
    return summary;
  });
}
