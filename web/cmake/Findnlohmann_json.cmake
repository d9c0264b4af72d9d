# nlohmann-json for the web build: the header-only library of the Debian package.
include(${PROJECT_SOURCE_DIR}/cmake/SourcePackages.cmake)
quenlock_header_only_package(nlohmann_json::nlohmann_json nlohmann)
set(nlohmann_json_FOUND TRUE)
