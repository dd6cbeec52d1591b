# The test suites of the browser build: GoogleTest made with emscripten from
# Debian's googletest sources, and one CTest entry per test program, run whole
# under node (each program is a .js beside its .wasm). The libraries below the
# window system run here as they will in a page: on emscripten's in-memory
# file system, with 32-bit pointers, size_t and long.
set(TAVLO_GOOGLETEST_SRC /usr/src/googletest CACHE PATH "GoogleTest sources (Debian: googletest)")
if(NOT EXISTS ${TAVLO_GOOGLETEST_SRC}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${TAVLO_GOOGLETEST_SRC} (Debian package googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# The programs run on one thread.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${TAVLO_GOOGLETEST_SRC} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# node 20 would fetch() the .wasm by its path, which is no URL: it reads the
# file instead without its experimental fetch. Emscripten's toolchain names
# its node; any other node is taken from the search path.
if(NOT NODE_JS_EXECUTABLE)
  find_program(NODE_JS_EXECUTABLE NAMES node nodejs REQUIRED)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${NODE_JS_EXECUTABLE};--no-experimental-fetch")

# tavlo_test(NAME SOURCES... LIBS lib...), as for the native build.
function(tavlo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} tavlo::essai GTest::gtest_main)
  # The memory grows as a solver or a generator needs it; the program's
  # status is node's (the runtime exits with main).
  target_link_options(${name} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  # The program sees none of node's environment: the cases this build leaves
  # out (TAVLO_SAUF_<name>) are given on its command line.
  set(args "")
  if(TAVLO_SAUF_${name})
    list(JOIN TAVLO_SAUF_${name} ":" sauf)
    set(args "--gtest_filter=-${sauf}")
  endif()
  add_test(NAME ${name} COMMAND ${name} ${args})
endfunction()

add_subdirectory(${PROJECT_SOURCE_DIR}/tests/text ${CMAKE_BINARY_DIR}/tests/text)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/geometry ${CMAKE_BINARY_DIR}/tests/geometry)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/core ${CMAKE_BINARY_DIR}/tests/core)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/settings ${CMAKE_BINARY_DIR}/tests/settings)
# The stored texts are compared with the data files they were made from: the
# program finds those in its file system, at the paths the build names them.
set(donnees "")
foreach(recueil tavlo_textes_grilles tavlo_textes_messages tavlo_textes_epreuve)
  get_target_property(fichiers ${recueil} TAVLO_TEXTES_FILES)
  list(APPEND donnees ${fichiers})
endforeach()
foreach(f IN LISTS donnees)
  target_link_options(settings_tests PRIVATE "SHELL:--embed-file ${f}@${f}")
endforeach()
set_property(TARGET settings_tests APPEND PROPERTY LINK_DEPENDS ${donnees})

# The contract of files, the lock and the start-up queries (tests/platform)
# on the browser's system folder, and the portable parts of the platform
# layer; the cases only POSIX systems have (tests/platform/posix) stay out.
# Left out, as no page can do what they need:
# - processus_test.cpp, and the three cases that start the helper program
#   (to hold a lock and be killed, to be killed halfway through a save, to
#   report its own path): a page starts no programs;
# - the running program's path: a page's program is no file;
# - a lock file with a second name: emscripten's file system makes no hard
#   links.
set(plateforme ${PROJECT_SOURCE_DIR}/tests/platform)
set(TAVLO_SAUF_platform_tests
  Locking.GoesWithItsProcessWhenItIsKilled
  Replacement.AStopBetweenWritingAndRenamingLeavesTheOldFile
  Depart.TheProgramPathIsWindows1252WithForwardSlashes
  Services.TheRunningProgramIsFoundByTheSystem
  Locking.AFileWithAnotherNameIsNeitherWrittenNorLocked)
tavlo_test(platform_tests
  SOURCES ${plateforme}/cheminfichier_test.cpp ${plateforme}/fichier_test.cpp
          ${plateforme}/onde_test.cpp ${plateforme}/region_test.cpp ${plateforme}/services_test.cpp
          ${plateforme}/systeme_test.cpp ${plateforme}/verrou_test.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/processus.cpp
  LIBS tavlo::platform)

# The suites of this build, built by tavlo_web_tests.
add_custom_target(tavlo_web_tests
  DEPENDS text_tests geometry_tests disposition_tests core_tests settings_tests platform_tests)
