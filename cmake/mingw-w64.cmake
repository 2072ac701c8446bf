# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix threads, for std::thread).
# Programs built here run on the build machine under Wine, for custom commands and tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZAL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZAL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZAL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZAL_MINGW_PREFIX}-windres)

# Libraries and packages come from the MinGW sysroot and from the folders given in
# CMAKE_FIND_ROOT_PATH (the script stages GoogleTest and the JSON headers there); the build
# machine's own headers and libraries are never mixed in.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZAL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime is linked in, so the programs run without MinGW's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(ZAL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(ZAL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZAL_WINE})
endif()
