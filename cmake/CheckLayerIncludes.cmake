# Refuses a quoted include that climbs out of its layer ("../platform/x.h"
# in engine/): the compiler would find it beside the file, past the layer's
# include root. Run with -DLAYER_DIR=<the folder whose files are checked>
# -DLAYER_ROOT=<the layer's top folder>; a file outside the tree may be given
# as -DLAYER_FILES=<list> (the build's own probe).
if(NOT LAYER_FILES)
  file(GLOB_RECURSE LAYER_FILES "${LAYER_DIR}/*.cpp" "${LAYER_DIR}/*.h")
endif()
set(climbs "")
foreach(source ${LAYER_FILES})
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\.")
  get_filename_component(here "${source}" DIRECTORY)
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    get_filename_component(target "${included}" ABSOLUTE BASE_DIR "${here}")
    string(FIND "${target}/" "${LAYER_ROOT}/" at)
    if(NOT at EQUAL 0)
      string(APPEND climbs "\n  ${source}: #include \"${included}\" leaves ${LAYER_ROOT}")
    endif()
  endforeach()
endforeach()
if(climbs)
  message(FATAL_ERROR "an include climbs out of its layer (use the layer's include root):${climbs}")
endif()
