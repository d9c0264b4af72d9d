#include "samples/schema.h"

#include <array>
#include <string>

namespace {

struct Migration {
  long long version;
  const char* sql;
};

// Version 1 held the statistics, source and notes; version 2 added the labels of X and Y;
// version 3 the correlation r, NULL in a sample that holds its paired t (which is '' in one that
// holds r).
constexpr std::array<Migration, 3> kMigrations = {{
    {1,
     "CREATE TABLE samples ("
     " name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
     " mean_x TEXT NOT NULL, sd_x TEXT NOT NULL, mean_y TEXT NOT NULL,"
     " sd_y TEXT NOT NULL, t TEXT NOT NULL, n TEXT NOT NULL,"
     " source TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '',"
     " created TEXT NOT NULL, updated TEXT NOT NULL);"},
    {2,
     "ALTER TABLE samples ADD COLUMN label_x TEXT NOT NULL DEFAULT '';"
     "ALTER TABLE samples ADD COLUMN label_y TEXT NOT NULL DEFAULT '';"},
    {3, "ALTER TABLE samples ADD COLUMN r TEXT;"},
}};

}  // namespace

FileKind ClassifyFile(SqliteDb& db) {
  const long long applicationId = db.QueryInteger("PRAGMA application_id");
  const long long version = db.QueryInteger("PRAGMA user_version");
  const long long objects = db.QueryInteger("SELECT count(*) FROM sqlite_master");
  if (applicationId == 0 && version == 0 && objects == 0) return FileKind::Empty;
  if (applicationId != kSamplesApplicationId) return FileKind::Foreign;
  return version > kSchemaVersion ? FileKind::Newer : FileKind::Library;
}

void MigrateToCurrent(SqliteDb& db) {
  for (const Migration& migration : kMigrations) {
    // An up-to-date file takes no write lock, so it opens while another program is writing.
    if (db.QueryInteger("PRAGMA user_version") >= migration.version) continue;
    WriteTransaction transaction(db);
    if (db.QueryInteger("PRAGMA user_version") < migration.version) {
      db.Execute(migration.sql);
      db.Execute("PRAGMA application_id = " + std::to_string(kSamplesApplicationId));
      db.Execute("PRAGMA user_version = " + std::to_string(migration.version));
    }
    transaction.Commit();
  }
}
