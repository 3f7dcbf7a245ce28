# The same cross build with the posix thread model, for test programs only: GoogleTest needs the
# standard library's threads, which the win32 model lacks. The program itself keeps the win32
# model and so needs no threading DLL.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
