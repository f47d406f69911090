# Cross-compiling for 64-bit Windows with Debian's mingw-w64 toolchain (the
# posix thread model, which std::thread needs). Libraries are looked for only
# in the toolchain's own folder and in HAINERIA_WIN64_DEPS, where
# scripts/windows/build-deps.sh puts the Windows builds of the dependencies.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HAINERIA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HAINERIA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HAINERIA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HAINERIA_MINGW_TRIPLET}-windres)

# Checks that compile test programs read the toolchain file again: pass the folder on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HAINERIA_WIN64_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${HAINERIA_MINGW_TRIPLET} ${HAINERIA_WIN64_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(HAINERIA_WIN64_DEPS)
  # pkg-config describes the Windows libraries, never the build machine's.
  set(ENV{PKG_CONFIG_LIBDIR} "${HAINERIA_WIN64_DEPS}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
