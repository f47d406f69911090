#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan and runs every test there. Extra
# arguments go to cmake, e.g. -DHAINERIA_BUILD_GUI=OFF on a machine without Qt.
# Optimised lightly, with line tables only and the assertions on: quick to
# build, and a fault still names its source line.
set -euo pipefail
cd "$(dirname "$0")/.."

# Built with clang: it compiles this configuration faster than g++ does, and
# its instrumented code runs faster too.
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DHAINERIA_SANITIZE=ON -DHAINERIA_WERROR=ON -DHAINERIA_BUILD_GUI=ON "$@"
cmake --build build-asan -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
