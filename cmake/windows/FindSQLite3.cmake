# SQLite for the Windows build: Debian packages no SQLite for MinGW-w64. With the native build's
# defaults: threads and the write-ahead log both in use.
include(${PROJECT_SOURCE_DIR}/cmake/SourcePackages.cmake)
quenlock_sqlite_from_source(sqlite3_windows SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
set(SQLite3_FOUND TRUE)
