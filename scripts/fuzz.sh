#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for
# SECONDS (default 10), one after the other. Each target starts from its seed
# corpus in fuzz/corpus/<target> and keeps what it finds in
# build-fuzz/corpus/<target>; a crashing input lands in build-fuzz/artifacts.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-10}"
build=build-fuzz
targets=(fuzz_game_scan fuzz_log_reader fuzz_settings fuzz_recent fuzz_replay)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHAINERIA_FUZZ=ON -DHAINERIA_WERROR=ON -DHAINERIA_BUILD_GUI=OFF -DHAINERIA_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# The log-reader and settings targets write a scratch file for every input:
# memory is many times faster than a disk for that.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

dictionary_of() {
  case "$1" in
    fuzz_game_scan | fuzz_log_reader | fuzz_replay) echo fuzz/game.dict ;;
    *) echo fuzz/settings.dict ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  echo "== $target: $seconds s"
  mkdir -p "$build/corpus/$target" "$build/artifacts"
  if ! "$build/fuzz/$target" "$build/corpus/$target" "fuzz/corpus/$target" \
    -dict="$(dictionary_of "$target")" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-"; then
    failed+=("$target")
  fi
done

if ((${#failed[@]} > 0)); then
  echo "fuzz: faults found by ${failed[*]}; the inputs are in $build/artifacts" >&2
  exit 1
fi
