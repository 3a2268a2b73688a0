# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, win32 thread model:
# nothing uses std::thread, and the posix model would link winpthreads into
# every program (static-init guards, the exception allocator).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(tool x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${tool}-gcc-win32)
set(CMAKE_CXX_COMPILER ${tool}-g++-win32)
set(CMAKE_RC_COMPILER ${tool}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${tool})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# ctest runs the Windows test programs under Wine, in the build's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
