# nlohmann-json for the web build: the header-only library of the Debian package, made visible
# alone (adding /usr/include itself would hand Emscripten the system's C headers).
if(TARGET nlohmann_json::nlohmann_json)
  set(nlohmann_json_FOUND TRUE)
  return()
endif()
set(nlohmann_json_root ${CMAKE_BINARY_DIR}/nlohmann_json_include)
file(MAKE_DIRECTORY ${nlohmann_json_root})
file(CREATE_LINK /usr/include/nlohmann ${nlohmann_json_root}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_json_root})
set(nlohmann_json_FOUND TRUE)
