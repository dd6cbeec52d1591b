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
  target_link_libraries(${name} PRIVATE ${T_LIBS} tavlo::essai GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set(env "TAVLO_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}")
  # Cases tied to the other platform's pixels (TAVLO_SAUF_<name>) are left out.
  if(TAVLO_SAUF_${name})
    list(JOIN TAVLO_SAUF_${name} ":" sauf)
    list(APPEND env "GTEST_FILTER=-${sauf}")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()

add_subdirectory(${PROJECT_SOURCE_DIR}/tests/text ${CMAKE_BINARY_DIR}/tests/text)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/geometry ${CMAKE_BINARY_DIR}/tests/geometry)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/core ${CMAKE_BINARY_DIR}/tests/core)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/drawing ${CMAKE_BINARY_DIR}/tests/drawing)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/settings ${CMAKE_BINARY_DIR}/tests/settings)
# Counts the dark pixels of cairo's anti-aliased digits; GDI draws the
# palette's small font with fewer (the game under Wine shows them).
set(TAVLO_SAUF_shell_tests PaletteDisposee.DrawsTheChosenNumberInMagenta)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/shell ${CMAKE_BINARY_DIR}/tests/shell)
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${CMAKE_BINARY_DIR}/tests/windows)

# The game's executable as a player drives it (needs the X server and the
# Wine prefix of tests/windows/sous-wine.sh), with the native grid tool and
# the native pixel waiter.
add_test(NAME jeu_windows
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/jeu_windows.sh $<TARGET_FILE:tavlo_jeu>
                 ${TAVLO_BUILD_NATIF}/tools/grid/tavlo-grid ${TAVLO_BUILD_NATIF}/tests/jeu/tavlo-pixel)
set_tests_properties(jeu_windows PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
# A new grid by keyboard, saved, and a hint.
add_test(NAME nouvelle_windows
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/nouvelle_windows.sh $<TARGET_FILE:tavlo_jeu>
                 ${TAVLO_BUILD_NATIF}/tools/grid/tavlo-grid ${TAVLO_BUILD_NATIF}/tests/jeu/tavlo-pixel)
set_tests_properties(nouvelle_windows PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
# The language of a first start: the desktop's, then the player's.
add_test(NAME langue_windows
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/langue_windows.sh $<TARGET_FILE:tavlo_jeu>)
set_tests_properties(langue_windows PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
# A refusal's tones through Wine's wave driver to a private PulseAudio server.
add_test(NAME son_windows
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/son_windows.sh $<TARGET_FILE:tavlo_jeu>)
set_tests_properties(son_windows PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
# The installer that CPack makes from this build, installed and removed.
add_test(NAME installateur_windows
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/installateur.sh ${CMAKE_BINARY_DIR})
set_tests_properties(installateur_windows PROPERTIES TIMEOUT 600)
# On a dense screen (192 dpi against 96): on a screen of its own twice the
# usual size, so that both see the same screen in units, in a Wine prefix of
# its own, since it changes the prefix's dpi.
add_test(NAME dpi_windows
         COMMAND env TAVLO_ECRAN=2560x2048 bash ${PROJECT_SOURCE_DIR}/tests/windows/sous-wine.sh
                 bash ${PROJECT_SOURCE_DIR}/tests/windows/dpi_windows.sh $<TARGET_FILE:tavlo_jeu>)
set_tests_properties(dpi_windows PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
