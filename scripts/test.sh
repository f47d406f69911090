#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite
# as built for use (the fuzz targets' seed corpora among it), the Linux
# package, the Windows build's suite and its command-line report under Wine,
# the Windows program's portable folder, zip and installer (installed,
# started and uninstalled under Wine), and its real windows on a virtual
# display,
# the core's suites under AddressSanitizer and UndefinedBehaviorSanitizer with
# the byte-at-a-time loops in place of SSE2 and AVX2, the walk's tests under
# ThreadSanitizer, and each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

# Ninja keeps both cores busy across the targets of a build, where make
# waits for each library before compiling what uses it. Folders made before
# keep the generator that they were made with.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

# Each stage's time, printed at the end.
timings=()
stage() { # NAME COMMAND...
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
}

stage "install" scripts/install-deps.sh
stage "Qt only in src/gui" scripts/check-house.sh
stage "build" bash -c 'cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DHAINERIA_WERROR=ON &&
  cmake --build build -j "$(nproc)"'
stage "tests" ctest --test-dir build --output-on-failure -j "$(nproc)"
stage "Linux package" scripts/package-test.sh build

# Wine now and then fails to start a program at all, with no output, or
# leaves one hanging at its end. The build lists each suite's tests by running
# it under Wine: a build that stops is resumed once, and a fault of the code
# stops both. A test that fails or outlasts two minutes (the slowest takes
# seconds) gets up to two more runs, and a fault of the program fails all three.
stage "Windows build" bash -c 'scripts/windows-build.sh build-win64 ||
  { echo "test.sh: the Windows build stopped; resumed once" >&2; scripts/windows-build.sh build-win64; }'
stage "Windows tests under Wine" ctest --test-dir build-win64 --output-on-failure -j "$(nproc)" \
  --repeat until-pass:3 --timeout 120
stage "Windows end-to-end" scripts/windows/end-to-end.sh build build-win64
stage "Windows package" scripts/windows/package.sh build-win64
stage "Windows installer" scripts/windows/installer-test.sh build-win64
stage "Windows desktop end-to-end" scripts/windows/desktop-end-to-end.sh \
  "build-win64/haineria-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win64/CMakeCache.txt)-win64" build

# The window's code runs in the first suite; the sanitizers watch the code that
# reads what users' files hold, and the generator's own tests add nothing there.
# This build also takes the byte-at-a-time loops, which run on no x86-64
# machine otherwise; the fuzzing build below checks the SSE2 and AVX2 ones.
stage "sanitizer build and tests" scripts/sanitize.sh -DHAINERIA_BUILD_GUI=OFF \
  -DHAINERIA_BUILD_BENCH=OFF -DHAINERIA_BUILD_GENERATOR_TESTS=OFF -DHAINERIA_SCALAR_ONLY=ON
# The walk's threads and the report's block writers under ThreadSanitizer: only their tests are built.
stage "thread sanitizer tests" scripts/thread-sanitize.sh
# Five seconds a target, a check that each still runs and finds nothing at
# once; the long runs are made by hand with scripts/fuzz.sh SECONDS.
stage "fuzzing" scripts/fuzz.sh "${HAINERIA_FUZZ_SECONDS:-5}"

echo "== timings"
printf '%s\n' "${timings[@]}"
