# nlohmann/json for the WebAssembly build: the header only (see cmake/Web.cmake).
set(nlohmann_json_VERSION 3.11.2)
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ORRAMUND_WEB_INCLUDE}")
endif()
