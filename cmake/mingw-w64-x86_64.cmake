# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compiler
# (g++-mingw-w64-x86-64), its POSIX-threads variant:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DVEZLA_BUILD_GUI=OFF
# The programs are linked statically, so that they run on Windows (or under
# Wine) without the compiler's DLLs beside them; with CMAKE_CROSSCOMPILING_EMULATOR
# (wine64) ctest runs them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VEZLA_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VEZLA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEZLA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VEZLA_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VEZLA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
