# CLI11 for the Windows build: the header-only library of the Debian package.
include(${PROJECT_SOURCE_DIR}/cmake/SourcePackages.cmake)
quenlock_header_only_package(CLI11::CLI11 CLI)
set(CLI11_FOUND TRUE)
