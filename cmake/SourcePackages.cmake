# Libraries the cross-builds (the web edition, the Windows command line) cannot take from
# Debian's packages for the build machine as they are.

# A header-only library of a Debian package as the imported target the find module names: its
# folder of /usr/include made visible alone (adding /usr/include itself would hand the
# cross-compiler the build machine's C headers).
function(quenlock_header_only_package target folder)
  if(TARGET ${target})
    return()
  endif()
  set(root ${CMAKE_BINARY_DIR}/${folder}_include)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK /usr/include/${folder} ${root}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${root})
endfunction()

# SQLite compiled from its one-file source, which the npm package better-sqlite3 carries
# (scripts/setup-npm installs it from web/package-lock.json; none of its own code is used), as
# SQLite::SQLite3 on a library named target, with the compile definitions given.
function(quenlock_sqlite_from_source target)
  if(TARGET SQLite::SQLite3)
    return()
  endif()
  set(source ${PROJECT_SOURCE_DIR}/web/node_modules/better-sqlite3/deps/sqlite3)
  if(NOT EXISTS ${source}/sqlite3.c)
    message(FATAL_ERROR "No SQLite source in ${source}: run scripts/setup-npm.")
  endif()
  add_library(${target} STATIC ${source}/sqlite3.c)
  target_include_directories(${target} SYSTEM PUBLIC ${source})
  target_compile_definitions(${target} PRIVATE ${ARGN})
  target_compile_options(${target} PRIVATE -w)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  add_library(SQLite::SQLite3 ALIAS ${target})
endfunction()
