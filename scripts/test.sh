#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite
# as built for use (the fuzz targets' seed corpora among it), the Linux
# package, the core's tests again with the byte-at-a-time loops in place of
# SSE2 and AVX2, the Windows build's suite and its command-line report under
# Wine, the core's suites under AddressSanitizer and UndefinedBehaviorSanitizer, and
# each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage's time, printed at the end.
timings=()
stage() { # NAME COMMAND...
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
}

# The scalar loops run on no x86-64 machine otherwise: a small build of the
# core libraries and the tests that reach them.
scalar_build_and_tests() {
  local scalar_tests=(encoding_tests gamelog_tests overall_tests hands_tests analysis_tests cli_tests
    hostile_tests)
  cmake -S . -B build-scalar -DCMAKE_BUILD_TYPE=Release -DHAINERIA_SCALAR_ONLY=ON \
    -DHAINERIA_BUILD_GUI=OFF
  cmake --build build-scalar -j "$(nproc)" --target "${scalar_tests[@]}" fuzz_corpus_replays
  local labels
  labels=$(IFS='|'; echo "${scalar_tests[*]}|fuzz_corpus")
  ctest --test-dir build-scalar --output-on-failure -j "$(nproc)" -L "^($labels)\$"
}

stage "install" scripts/install-deps.sh
stage "build" bash -c 'cmake -S . -B build -DCMAKE_BUILD_TYPE=Release &&
  cmake --build build -j "$(nproc)"'
stage "tests" ctest --test-dir build --output-on-failure -j "$(nproc)"
stage "Linux package" scripts/package-test.sh build
stage "scalar loops" scalar_build_and_tests

stage "Windows build" scripts/windows-build.sh build-win64
stage "Windows tests under Wine" ctest --test-dir build-win64 --output-on-failure -j "$(nproc)"
stage "Windows end-to-end" scripts/windows/end-to-end.sh build build-win64

# The window's code runs in the first suite; the sanitizers watch the code that
# reads what users' files hold, and the generator's own tests add nothing there.
stage "sanitizer build and tests" scripts/sanitize.sh -DHAINERIA_BUILD_GUI=OFF \
  -DHAINERIA_BUILD_BENCH=OFF -DHAINERIA_BUILD_GENERATOR_TESTS=OFF
stage "fuzzing" scripts/fuzz.sh "${HAINERIA_FUZZ_SECONDS:-10}"

echo "== timings"
printf '%s\n' "${timings[@]}"
