#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite
# as built for use, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"

scripts/sanitize.sh
scripts/fuzz.sh "${HAINERIA_FUZZ_SECONDS:-10}"
