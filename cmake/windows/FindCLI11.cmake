# CLI11 for the Windows build: the header-only library of the Debian package, made visible alone
# (adding /usr/include itself would hand the cross-compiler the system's C headers).
if(TARGET CLI11::CLI11)
  set(CLI11_FOUND TRUE)
  return()
endif()
set(cli11_root ${CMAKE_BINARY_DIR}/cli11_include)
file(MAKE_DIRECTORY ${cli11_root})
file(CREATE_LINK /usr/include/CLI ${cli11_root}/CLI SYMBOLIC)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${cli11_root})
set(CLI11_FOUND TRUE)
