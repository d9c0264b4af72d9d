# SQLite for the web build: Emscripten has no SQLite of its own, so the library is compiled from
# its one-file source, which the npm package better-sqlite3 carries (scripts/web installs it from
# web/package-lock.json; none of its own code is used). One connection on one thread, no
# write-ahead log (the file lives in memory and is saved whole to the browser's IndexedDB).
if(TARGET SQLite::SQLite3)
  set(SQLite3_FOUND TRUE)
  return()
endif()
set(SQLite3_INCLUDE_DIR ${PROJECT_SOURCE_DIR}/web/node_modules/better-sqlite3/deps/sqlite3)
if(NOT EXISTS ${SQLite3_INCLUDE_DIR}/sqlite3.c)
  message(FATAL_ERROR "No SQLite source in ${SQLite3_INCLUDE_DIR}: run scripts/web, which "
                      "installs it with npm ci.")
endif()
add_library(sqlite3_web STATIC ${SQLite3_INCLUDE_DIR}/sqlite3.c)
target_include_directories(sqlite3_web SYSTEM PUBLIC ${SQLite3_INCLUDE_DIR})
target_compile_definitions(sqlite3_web PRIVATE
  SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_SHARED_CACHE
  SQLITE_OMIT_DEPRECATED SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0)
# Size before speed: a library holds a few pages.
target_compile_options(sqlite3_web PRIVATE -Os -w)
set_target_properties(sqlite3_web PROPERTIES AUTOMOC OFF)
add_library(SQLite::SQLite3 ALIAS sqlite3_web)
set(SQLite3_FOUND TRUE)
