# One rule for every layer: a library made of all the .cpp files of its folder,
# so adding a source file never needs a change here.
function(orr_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# Front ends that live in shared objects: orramund-NAME.so, loaded by the
# program with dlopen only when that front end runs, so that its libraries
# stay out of every other run. They lie in ORRAMUND_INSTALL_MODULE_DIR once
# installed and at the same place relative to the program in the build tree.
set(ORRAMUND_INSTALL_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/orramund")
if(IS_ABSOLUTE "${ORRAMUND_INSTALL_MODULE_DIR}")
  set(module_dir_full "${ORRAMUND_INSTALL_MODULE_DIR}")
else()
  set(module_dir_full "${CMAKE_INSTALL_PREFIX}/${ORRAMUND_INSTALL_MODULE_DIR}")
endif()
file(RELATIVE_PATH ORRAMUND_MODULE_DIR_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}" "${module_dir_full}")
# The program is built in app/.
get_filename_component(ORRAMUND_BUILD_MODULE_DIR "${PROJECT_BINARY_DIR}/app/${ORRAMUND_MODULE_DIR_FROM_PROGRAM}" ABSOLUTE)

# orr_front_end_module(NAME SOURCES files... DEPENDS libraries...): the module
# orramund-NAME.so, whose sources export their factory with
# ORRAMUND_FRONT_END_MODULE (platform/front_end_module.h). The libraries it
# links must be built as position-independent code. Building the program
# builds every module.
function(orr_front_end_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set(target orramund-${name})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
  set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${ORRAMUND_BUILD_MODULE_DIR}")
  install(TARGETS ${target} LIBRARY DESTINATION "${ORRAMUND_INSTALL_MODULE_DIR}")
  set_property(GLOBAL APPEND PROPERTY ORRAMUND_FRONT_END_MODULES ${target})
endfunction()
