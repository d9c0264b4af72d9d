#pragma once
// The library file's layout and the steps that bring an older file up to date. The version lives
// in PRAGMA user_version and the file is marked as a samples library by PRAGMA application_id, so
// a database of another program is recognised and left alone.

#include "samples/sqlite_db.h"

inline constexpr long long kSamplesApplicationId = 0x514E4C53;  // "QNLS"
inline constexpr long long kSchemaVersion = 3;

enum class FileKind { Empty, Library, Foreign, Newer };

FileKind ClassifyFile(SqliteDb& db);

// Applies each missing step in a transaction of its own; another program that migrated the file
// first leaves nothing to do.
void MigrateToCurrent(SqliteDb& db);
