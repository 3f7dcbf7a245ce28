# What every Windows build of the project compiles with: the program's and its test programs'.
option(MOJIPON_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
if(MOJIPON_WERROR)
    add_compile_options(-Werror)
endif()
# Wide calls only; Windows 10 and later, for the per-monitor density calls.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0A00 WINVER=0x0A00)
