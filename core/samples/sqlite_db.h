#pragma once
// A thin owner of one SQLite connection and its prepared statements. Failures throw SqliteFailure
// with SQLite's result code, so the store can turn them into messages about the library file.

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

class SqliteFailure : public std::runtime_error {
 public:
  SqliteFailure(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }  // the primary result code (SQLITE_BUSY, SQLITE_CORRUPT...)

 private:
  int code_;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1, as SQLite numbers them.
  SqliteStatement& Bind(int index, std::string_view text);
  // NULL for an empty text: a value the row does not hold.
  SqliteStatement& BindOrNull(int index, std::string_view text);
  // true while a row is available; false once the statement is done.
  bool Step();
  // Ready to run again with new parameters, so that a statement run for every record of a file is
  // prepared once.
  SqliteStatement& Reset();
  std::string Text(int column) const;
  long long Integer(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDb {
 public:
  // flags as sqlite3_open_v2 takes them.
  SqliteDb(const std::string& path, int flags);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  void Execute(std::string_view sql);
  // The first column of the first row, as an integer (for PRAGMAs and counts).
  long long QueryInteger(std::string_view sql);
  bool IsReadOnly() const;
  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE, so a writer waits for the lock up front (under the busy timeout) rather than
// failing when it upgrades a read; rolled back unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(SqliteDb& db);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void Commit();

 private:
  SqliteDb& db_;
  bool done_ = false;
};

// Throws SqliteFailure for any result code other than the accepted ones.
void CheckResult(sqlite3* db, int rc);
