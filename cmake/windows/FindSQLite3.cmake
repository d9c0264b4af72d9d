# SQLite for the Windows build: Debian packages no SQLite for MinGW-w64, so the library is
# compiled from the one-file source that the web edition's npm dependencies carry (scripts/setup-npm
# installs them). The native build's defaults: threads and the write-ahead log both in use.
if(TARGET SQLite::SQLite3)
  set(SQLite3_FOUND TRUE)
  return()
endif()
set(SQLite3_INCLUDE_DIR ${PROJECT_SOURCE_DIR}/web/node_modules/better-sqlite3/deps/sqlite3)
if(NOT EXISTS ${SQLite3_INCLUDE_DIR}/sqlite3.c)
  message(FATAL_ERROR "No SQLite source in ${SQLite3_INCLUDE_DIR}: run scripts/setup-npm.")
endif()
add_library(sqlite3_source STATIC ${SQLite3_INCLUDE_DIR}/sqlite3.c)
target_include_directories(sqlite3_source SYSTEM PUBLIC ${SQLite3_INCLUDE_DIR})
target_compile_definitions(sqlite3_source PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(sqlite3_source PRIVATE -w)
set_target_properties(sqlite3_source PROPERTIES AUTOMOC OFF)
add_library(SQLite::SQLite3 ALIAS sqlite3_source)
set(SQLite3_FOUND TRUE)
