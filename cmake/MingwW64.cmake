# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers (the -posix ones, whose
# runtime has std::thread). The libraries built for Windows are found only under the system's
# mingw root and the prefix named by BROADSIDE_WINDOWS_DEPS, never among the machine's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BROADSIDE_WINDOWS_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BROADSIDE_WINDOWS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BROADSIDE_WINDOWS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BROADSIDE_WINDOWS_TRIPLE}-windres)

# Handed on to the test compilations CMake makes while it configures.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BROADSIDE_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${BROADSIDE_WINDOWS_TRIPLE} ${BROADSIDE_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
