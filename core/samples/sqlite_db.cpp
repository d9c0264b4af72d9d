/*
 * Wraps the SQLite C calls so that every failing result code becomes a SqliteFailure holding the
 * primary code. A statement is prepared once, then bound, stepped and reset for each run. The
 * connection closes its handle when destroyed. WriteTransaction begins with BEGIN IMMEDIATE and
 * rolls back in its destructor unless Commit succeeded.
 */
#include "samples/sqlite_db.h"

// SQLITE_ROW and SQLITE_DONE are the normal ends of a step, so they do not throw. Extended codes
// are on (see the constructor), so rc & 0xFF keeps the primary code: SQLITE_BUSY_SNAPSHOT, 517,
// becomes 5, SQLITE_BUSY.
void CheckResult(sqlite3* db, int rc) {
  if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
  const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  throw SqliteFailure(rc & 0xFF, message);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  CheckResult(
      db_, sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the viewed text need not outlive the call.
  CheckResult(db_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::BindOrNull(int index, std::string_view text) {
  if (!text.empty()) return Bind(index, text);
  CheckResult(db_, sqlite3_bind_null(statement_, index));
  return *this;
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_);
  CheckResult(db_, rc);
  return rc == SQLITE_ROW;
}

SqliteStatement& SqliteStatement::Reset() {
  sqlite3_reset(statement_);  // its result is the last step's, which was checked then
  // Clearing the bindings makes a parameter left unbound on the next run NULL rather than the last
  // record's value.
  CheckResult(db_, sqlite3_clear_bindings(statement_));
  return *this;
}

std::string SqliteStatement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // A NULL column reads as an empty string, so NULL and '' come back alike.
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

long long SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

SqliteDb::SqliteDb(const std::string& path, int flags) {
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  // The handle may exist even when opening fails. Its message is read first, then it is closed.
  if (rc != SQLITE_OK) {
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SqliteFailure(rc & 0xFF, message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDb::~SqliteDb() { sqlite3_close_v2(db_); }

void SqliteDb::Execute(std::string_view sql) {
  const std::string text(sql);
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
  if (rc == SQLITE_OK) return;
  const std::string message = error != nullptr ? error : sqlite3_errstr(rc);
  sqlite3_free(error);
  throw SqliteFailure(rc & 0xFF, message);
}

long long SqliteDb::QueryInteger(std::string_view sql) {
  SqliteStatement statement(db_, sql);
  return statement.Step() ? statement.Integer(0) : 0;
}

bool SqliteDb::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

WriteTransaction::WriteTransaction(SqliteDb& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

WriteTransaction::~WriteTransaction() {
  // A destructor must not throw, so ROLLBACK goes through the raw call and its result is ignored.
  if (!done_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::Commit() {
  db_.Execute("COMMIT");
  // Set only after COMMIT succeeds, so a failed COMMIT is still rolled back by the destructor.
  done_ = true;
}
