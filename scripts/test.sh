#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite
# as built for use (the fuzz targets' seed corpora among it), the core's tests
# again with the byte-at-a-time loops in place of SSE2 and AVX2, the suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target
# for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The scalar loops run on no x86-64 machine otherwise: a small build of the
# core libraries and the tests that reach them.
scalar_tests=(encoding_tests gamelog_tests overall_tests hands_tests cli_tests hostile_tests)
fuzz_replays=(fuzz_game_scan_replay fuzz_log_reader_replay fuzz_settings_replay fuzz_recent_replay)
cmake -S . -B build-scalar -DCMAKE_BUILD_TYPE=Release -DHAINERIA_SCALAR_ONLY=ON \
  -DHAINERIA_BUILD_GUI=OFF
cmake --build build-scalar -j "$(nproc)" --target "${scalar_tests[@]}" "${fuzz_replays[@]}"
labels=$(IFS='|'; echo "${scalar_tests[*]}|fuzz_corpus")
ctest --test-dir build-scalar --output-on-failure -j "$(nproc)" -L "^($labels)\$"

scripts/sanitize.sh
scripts/fuzz.sh "${HAINERIA_FUZZ_SECONDS:-10}"
