#!/usr/bin/env bash
# Builds the walk's tests and the report's with ThreadSanitizer in build-tsan
# and runs those with threads: the read-ahead's threads and the walk that
# takes their results in order, and the JSON rows made in blocks by helpers
# and written in order. Only those test executables and what they link are
# built, with clang and lightly optimised, so that the stage stays short.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-tsan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHAINERIA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_FLAGS="-fsanitize=thread" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DHAINERIA_BUILD_GUI=OFF \
  -DHAINERIA_BUILD_BENCH=OFF -DHAINERIA_BUILD_GENERATOR_TESTS=OFF "$@"
cmake --build build-tsan -j "$(nproc)" --target gamelog_tests report_tests

# A report of a data race fails the run; each test runs a few times, since
# a race shows only when the threads meet at the wrong moment.
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
build-tsan/tests/gamelog/gamelog_tests --gtest_filter='WalkTest.*:ReadAheadTest.*' \
  --gtest_repeat=3 --gtest_brief=1
build-tsan/tests/report/report_tests --gtest_filter='JsonTest.*' --gtest_repeat=3 --gtest_brief=1
