# Settings of the WebAssembly build: no window, tests or benchmarks, and the
# header-only libraries taken from the build machine's /usr/include without
# the rest of it (its C library headers would shadow Emscripten's).
set(ORRAMUND_WINDOW OFF CACHE BOOL "" FORCE)
set(ORRAMUND_TERMINAL OFF CACHE BOOL "" FORCE)
set(ORRAMUND_TESTS OFF CACHE BOOL "" FORCE)
set(ORRAMUND_BENCH OFF CACHE BOOL "" FORCE)
set(ORRAMUND_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${ORRAMUND_WEB_INCLUDE}")
foreach(header_dir nlohmann CLI)
  if(NOT EXISTS "${ORRAMUND_WEB_INCLUDE}/${header_dir}")
    file(CREATE_LINK "/usr/include/${header_dir}" "${ORRAMUND_WEB_INCLUDE}/${header_dir}" SYMBOLIC)
  endif()
endforeach()
set(nlohmann_json_DIR "${PROJECT_SOURCE_DIR}/cmake/web" CACHE PATH "" FORCE)
set(CLI11_DIR "${PROJECT_SOURCE_DIR}/cmake/web" CACHE PATH "" FORCE)
# C++ exceptions end the program (ProgramQuit) and carry its errors.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include(cmake/WebSources.cmake)
