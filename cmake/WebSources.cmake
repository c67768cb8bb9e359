# The C libraries the web page builds from their Debian source packages
# (fetched by tools/web-sources.sh): ERFA, for the precise theory, and
# libnova, each a static library named as the native one is, so the engine
# links them the same way. Without ORRAMUND_WEB_ERFA_SOURCE the page has the
# faithful theory only.
set(ORRAMUND_WEB_ERFA_SOURCE "" CACHE PATH "The unpacked Debian source of ERFA, for the web page's precise theory")
set(ORRAMUND_WEB_NOVA_SOURCE "" CACHE PATH "The unpacked Debian source of libnova")
if(ORRAMUND_WEB_ERFA_SOURCE OR ORRAMUND_WEB_NOVA_SOURCE)
  enable_language(C)
endif()
if(ORRAMUND_WEB_ERFA_SOURCE)
  file(GLOB erfa_sources "${ORRAMUND_WEB_ERFA_SOURCE}/src/*.c")
  # Its own test program, and its version calls (which need its configure script).
  list(FILTER erfa_sources EXCLUDE REGEX "/(t_erfa_c[^/]*|erfaversion)\\.c$")
  add_library(erfa STATIC ${erfa_sources})
  target_include_directories(erfa SYSTEM PUBLIC "${ORRAMUND_WEB_ERFA_SOURCE}/src")
  target_compile_options(erfa PRIVATE -w)  # the library's code as its authors keep it
endif()
if(ORRAMUND_WEB_NOVA_SOURCE)
  # The files its own build compiles (src/Makefile.am), not the others beside them.
  file(READ "${ORRAMUND_WEB_NOVA_SOURCE}/src/Makefile.am" nova_makefile)
  string(REGEX MATCH "libnova_la_SOURCES[^=]*=[^=]*" nova_list "${nova_makefile}")
  string(REGEX MATCHALL "[A-Za-z0-9_]+\\.c" nova_files "${nova_list}")
  list(TRANSFORM nova_files PREPEND "${ORRAMUND_WEB_NOVA_SOURCE}/src/")
  add_library(nova STATIC ${nova_files})
  # What its configure script finds on Debian: the C library's round and long-double trigonometry.
  set(nova_config "${CMAKE_BINARY_DIR}/nova-config")
  file(WRITE "${nova_config}/config.h"
       "#define HAVE_ROUND 1\n#define HAVE_COSL 1\n#define HAVE_SINL 1\n#define HAVE_ACOSL 1\n"
       "#define HAVE_ASINL 1\n#define HAVE_ATAN2L 1\n")
  target_include_directories(nova PRIVATE "${nova_config}")
  target_include_directories(nova SYSTEM PUBLIC "${ORRAMUND_WEB_NOVA_SOURCE}/src")
  target_compile_options(nova PRIVATE -w)
endif()
