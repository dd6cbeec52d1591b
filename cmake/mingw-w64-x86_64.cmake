# Toolchain for the Windows build: MinGW-w64 for 64-bit Windows, the threads
# flavour with std::thread, every runtime linked in, so the game is one .exe
# with no DLL beside it.
#
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake \
#         -DTAVLO_BUILD_NATIF=$PWD/build
#
# The tests of that build run under Wine (wine64), which CTest puts in front
# of each test program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVLO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVLO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVLO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVLO_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVLO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthreads inside the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian puts wine64 outside the search path.
find_program(TAVLO_WINE64 NAMES wine64 HINTS /usr/lib/wine)
if(TAVLO_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVLO_WINE64})
endif()
