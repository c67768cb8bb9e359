# CLI11 for the WebAssembly build: the header only (see cmake/Web.cmake).
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ORRAMUND_WEB_INCLUDE}")
endif()
