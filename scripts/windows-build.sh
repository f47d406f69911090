#!/usr/bin/env bash
# Builds the Qt-free core, haineria-cli and the tests of the code that meets
# the system (files, folders, text encodings, settings, the command line) for
# 64-bit Windows with Debian's mingw-w64 cross compiler, in BUILD (default
# build-win64). The pure computations' tests run alike everywhere; their
# results on Windows are compared through the CLI by end-to-end.sh. The libraries come from Debian's sources, built once into a
# cache outside the repository (HAINERIA_WIN64_DEPS, default
# ~/.cache/haineria/win64-deps). The tests then run under Wine:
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

scripts/windows/install-deps.sh
scripts/windows/build-deps.sh "$deps"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DHAINERIA_WIN64_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release -DHAINERIA_WERROR=ON -DHAINERIA_BUILD_GUI=OFF \
  -DHAINERIA_BUILD_BENCH=OFF -DHAINERIA_BUILD_GENERATOR_TESTS=OFF \
  -DHAINERIA_BUILD_COMPUTATION_TESTS=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/wine-run.sh"
cmake --build "$build" -j "$(nproc)"
