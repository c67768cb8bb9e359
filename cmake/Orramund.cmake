# The layers and what each may use: a layer sees only its own folder and the
# folders of the layers it depends on. Each gets an include root of its own in
# the build tree holding links to exactly those folders, so that an include of
# a header it may not use does not compile (the engine has no platform/ there).
define_property(TARGET PROPERTY ORR_FOLDERS BRIEF_DOCS "source folders a layer may include"
  FULL_DOCS "its own top folder and those of every layer it depends on")

# orr_include_root(TARGET SCOPE FOLDER DEPENDS...): stages the root of TARGET
# (its FOLDER and the folders of the DEPENDS layers) and puts it on the
# include path with SCOPE (PUBLIC or INTERFACE).
function(orr_include_root target scope folder)
  set(folders ${folder})
  foreach(dep ${ARGN})
    if(TARGET ${dep})
      get_target_property(seen ${dep} ORR_FOLDERS)
      if(seen)
        list(APPEND folders ${seen})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  file(GLOB staged "${root}/*")
  foreach(link ${staged})  # links of an earlier configuration that may no longer be there
    get_filename_component(linked "${link}" NAME)
    if(NOT linked IN_LIST folders)
      file(REMOVE "${link}")
    endif()
  endforeach()
  foreach(f ${folders})
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${f}" "${root}/${f}" SYMBOLIC)
  endforeach()
  set_target_properties(${target} PROPERTIES ORR_FOLDERS "${folders}")
  target_include_directories(${target} ${scope} "${root}")
endfunction()

# One rule for every layer: a library made of all the .cpp files of its folder,
# so adding a source file never needs a change here. DEPENDS are the layers
# (and libraries) it may use, PRIVATE the libraries only its sources use.
function(orr_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" folder "${folder}")  # platform/window lives in platform
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    orr_include_root(${name} PUBLIC ${folder} ${ARG_DEPENDS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    orr_include_root(${name} INTERFACE ${folder} ${ARG_DEPENDS})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
  orr_layer_include_check(${name} ${folder})
endfunction()

# orr_position_independent(TARGET): a library that shared objects link (the
# Python module, the front-end modules) is built position-independent; no
# program interposes its symbols, so its calls stay direct and the program's
# own code is as fast as before.
function(orr_position_independent target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
endfunction()

# A relative include that climbs out of the layer ("../platform/x.h") would
# pass the include root by; a check before each build of the layer fails it.
function(orr_layer_include_check name folder)
  add_custom_target(${name}_includes ALL
    COMMAND ${CMAKE_COMMAND} "-DLAYER_DIR=${CMAKE_CURRENT_SOURCE_DIR}" "-DLAYER_ROOT=${PROJECT_SOURCE_DIR}/${folder}"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    VERBATIM)
  get_target_property(kind ${name} TYPE)
  if(NOT kind STREQUAL "INTERFACE_LIBRARY")
    add_dependencies(${name} ${name}_includes)  # before the layer's own compiles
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

# orr_archive_or(VAR ARCHIVE ITEM): in VAR, the link item of a C library that
# the program links from its static archive (ARCHIVE, where Debian ships it)
# and every other target from ITEM, its shared library. Each shared library is
# one more object the dynamic loader maps and searches at every start, which
# is most of what a one-moment `orramund ephemeris` costs. The archives are
# built for executables (not position-independent), so only a target that
# sets ORR_LINK_ARCHIVES (the program) takes them: never the Python module,
# the front-end modules or the tests. An empty ITEM links nothing then.
function(orr_archive_or var archive item)
  find_library(ORR_ARCHIVE_${archive} NAMES ${archive})
  if(NOT ORR_ARCHIVE_${archive} OR EMSCRIPTEN)
    set(${var} "${item}" PARENT_SCOPE)
    return()
  endif()
  set(program "$<BOOL:$<TARGET_PROPERTY:ORR_LINK_ARCHIVES>>")
  if(item)
    set(${var} "$<IF:${program},${ORR_ARCHIVE_${archive}},${item}>" PARENT_SCOPE)
  else()
    set(${var} "$<${program}:${ORR_ARCHIVE_${archive}}>" PARENT_SCOPE)
  endif()
endfunction()
