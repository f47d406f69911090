#!/usr/bin/env bash
# Builds haineria for 64-bit Windows with Debian's mingw-w64 cross compiler,
# in BUILD (default build-win64): the desktop program haineria.exe, the core,
# haineria-cli and the tests of the windows and of the code that meets the
# system (files, folders, text encodings, settings, the command line). The
# pure computations' tests run alike everywhere; their results on Windows are
# compared through the CLI by end-to-end.sh. Qt and the other libraries come
# from Debian's sources, built once into a cache outside the repository
# (HAINERIA_WIN64_DEPS, default ~/.cache/haineria/win64-deps). The tests then
# run under Wine, with Qt's DLLs found in the cache:
#
#   scripts/windows-build.sh [BUILD]
#   ctest --test-dir build-win64          (through scripts/windows/wine-run.sh)
#   scripts/windows/end-to-end.sh         (the CLI against the Linux build)
#
# On a fresh Debian 12 machine run it as root: it installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-win64}
deps=${HAINERIA_WIN64_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/haineria/win64-deps}
qt=$deps/qt

scripts/windows/install-deps.sh
scripts/windows/build-deps.sh "$deps"
# Qt's toolchain file finds Qt for Windows and the build machine's Qt tools,
# then reads the project's own.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DHAINERIA_WIN64_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release -DHAINERIA_WERROR=ON -DHAINERIA_BUILD_GUI=ON \
  -DHAINERIA_BUILD_BENCH=OFF -DHAINERIA_BUILD_GENERATOR_TESTS=OFF \
  -DHAINERIA_BUILD_COMPUTATION_TESTS=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="env;WINEPATH=Z:$qt/bin;$PWD/scripts/windows/wine-run.sh"
cmake --build "$build" -j "$(nproc)"
