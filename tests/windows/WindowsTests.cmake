# The test suites of the Windows build: GoogleTest made with the cross
# compiler from Debian's googletest sources, and one CTest entry per test
# program, run whole under Wine (the toolchain's emulator), since Wine starts
# a process in about a second: one start per program, not one per case.
set(TAVLO_GOOGLETEST_SRC /usr/src/googletest CACHE PATH "GoogleTest sources (Debian: googletest)")
if(NOT EXISTS ${TAVLO_GOOGLETEST_SRC}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${TAVLO_GOOGLETEST_SRC} (Debian package googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows' own locks, not winpthreads'.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${TAVLO_GOOGLETEST_SRC} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# tavlo_test(NAME SOURCES... LIBS lib...), as for the native build.
function(tavlo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "TAVLO_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

add_subdirectory(${PROJECT_SOURCE_DIR}/tests/text ${CMAKE_BINARY_DIR}/tests/text)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/geometry ${CMAKE_BINARY_DIR}/tests/geometry)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/core ${CMAKE_BINARY_DIR}/tests/core)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/drawing ${CMAKE_BINARY_DIR}/tests/drawing)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/settings ${CMAKE_BINARY_DIR}/tests/settings)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${CMAKE_BINARY_DIR}/tests/windows)
