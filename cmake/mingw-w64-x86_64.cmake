# Cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads
# compilers, which std::thread and std::mutex need). Programs are linked
# statically, so a built .exe runs under Wine or on Windows without MinGW's
# DLLs beside it; CTest runs them through Wine.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#         [-DCORVANE_WINDOWS_QT=PREFIX]     the desktop program too, against the
#                                           Qt that scripts/build-qt-windows.sh built
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(corvane_mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${corvane_mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${corvane_mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${corvane_mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${corvane_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# zlib too: Windows has no zlib1.dll, and the programs are shipped without one.
set(ZLIB_USE_STATIC_LIBS ON)

# A Qt for Windows: its libraries are searched in its prefix, and its code
# generators (moc, uic, rcc, lrelease) are the host's Qt of the same version.
if(CORVANE_WINDOWS_QT)
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CORVANE_WINDOWS_QT)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${CORVANE_WINDOWS_QT})
  list(PREPEND CMAKE_PREFIX_PATH ${CORVANE_WINDOWS_QT}/lib/cmake)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

# Debian's wine64 package installs the loader outside PATH unless the "wine"
# package is there too.
find_program(CORVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVANE_WINE})
endif()
