# Project-wide compile settings, applied to our own targets through
# korvelo_build_flags (third-party sources such as GoogleTest and the SQLite
# shell do not get them). A warning of our own code stops the build.
add_library(korvelo_build_flags INTERFACE)
target_compile_options(korvelo_build_flags INTERFACE -Wall -Wextra -Wpedantic -Werror)
# Link-time optimisation compiles again at the link, and the linker warns too.
target_link_options(korvelo_build_flags INTERFACE -Werror -Wl,--fatal-warnings)
if(KORVELO_WINDOWS)
  # Unicode Win32 API everywhere; Windows 7 as the oldest supported system.
  target_compile_definitions(korvelo_build_flags INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                             _WIN32_WINNT=0x0601)
  # One static program: no libgcc or libstdc++ DLL beside it.
  target_link_options(korvelo_build_flags INTERFACE -static -static-libgcc -static-libstdc++)
  # Each function and datum in a section of its own, so the linker can drop unused ones.
  target_compile_options(korvelo_build_flags INTERFACE -ffunction-sections -fdata-sections)
endif()
if(KORVELO_SANITIZE)
  target_compile_options(korvelo_build_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(korvelo_build_flags INTERFACE -fsanitize=address,undefined)
endif()
