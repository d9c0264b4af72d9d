# SQLite for the web build: Emscripten has no SQLite of its own. One connection on one thread, no
# write-ahead log (the file lives in memory and is saved whole to the browser's IndexedDB).
include(${PROJECT_SOURCE_DIR}/cmake/SourcePackages.cmake)
quenlock_sqlite_from_source(sqlite3_web
  SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_SHARED_CACHE
  SQLITE_OMIT_DEPRECATED SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0)
# Size before speed: a library holds a few pages.
if(TARGET sqlite3_web)
  target_compile_options(sqlite3_web PRIVATE -Os)
endif()
set(SQLite3_FOUND TRUE)
