#!/usr/bin/env bash
# The benchmark: haineria-cli against the decompression floor, on generated
# and real log folders, at thread counts from one to every core. See bench/README.md.
#
# usage: bench/run.sh [--quick] [--rounds N] [--corpus DIR] [--real-corpus DIR]
set -euo pipefail
export LC_ALL=C

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build-bench"
corpus="$repo/bench/corpus"
real_corpus="${XDG_CACHE_HOME:-$HOME/.cache}/haineria-bench/real-10000"
quick=0
rounds=""

usage() {
  echo "usage: bench/run.sh [--quick] [--rounds N] [--corpus DIR] [--real-corpus DIR]" >&2
  exit 2
}
while (($# > 0)); do
  case "$1" in
    --quick) quick=1; shift ;;
    --rounds) rounds=${2:?}; shift 2 ;;
    --corpus) corpus=${2:?}; shift 2 ;;
    --real-corpus) real_corpus=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
[[ -z "$rounds" ]] && rounds=$((quick ? 3 : 7))
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || usage

# ---------------------------------------------------------------- tools
# /usr/bin/time gives each run's peak resident memory.
if [[ ! -x /usr/bin/time ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "bench: /usr/bin/time is missing; install the Debian package 'time'" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq time
fi
cores=$(nproc)

# ---------------------------------------------------------------- build
gui=OFF
pkg-config --exists Qt6Widgets 2>/dev/null && gui=ON
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHAINERIA_BUILD_TESTS=OFF \
  -DHAINERIA_BUILD_GUI="$gui" >/dev/null
targets=(haineria-cli haineria-loggen haineria-floor)
[[ $gui == ON ]] && targets+=(haineria-gui-click haineria-history-window)
cmake --build "$build" --parallel "$cores" --target "${targets[@]}" >/dev/null
# The micro-benchmark exists only where Google Benchmark was found.
micro="$build/bench/haineria-tag-scan-bench"
if cmake --build "$build" --target help 2>/dev/null | grep -q haineria-tag-scan-bench; then
  cmake --build "$build" --parallel "$cores" --target haineria-tag-scan-bench >/dev/null
else
  micro=""
fi
cli="$build/src/cli/haineria-cli"
floor="$build/bench/haineria-floor"
gui_click="$build/bench/haineria-gui-click"
history_window="$build/bench/haineria-history-window"

# ---------------------------------------------------------------- corpora
"$repo/bench/make_corpus.sh" --loggen "$build/tools/loggen/haineria-loggen" --corpus "$corpus" \
  --real-corpus "$real_corpus"
corpora=(generated-10000 generated-50000)
declare -A folder_of=([generated-10000]="$corpus/generated-10000"
  [generated-50000]="$corpus/generated-50000")
if [[ -f "$real_corpus/.corpus-recipe" ]]; then
  corpora+=(real-10000)
  folder_of[real-10000]=$real_corpus
fi

# ---------------------------------------------------------------- the runs
results="$build/bench-results"
mkdir -p "$results"
stamp=$(date +%Y%m%d-%H%M%S)
samples="$results/$stamp.tsv"      # corpus, threads, command, round, seconds, peak KiB
messages="$results/$stamp.stderr"  # what the programs said on standard error
report="$results/$stamp.txt"
error_log="$results/$stamp.haineria_error.log"
rss_file="$results/.rss"
: >"$samples"

# The thread counts of the sweep: 1, 2, 4, 8 up to the number of processors,
# and that number; "default" sets no HAINERIA_THREADS (one reader per
# processor), and its floor reads with one thread per processor.
thread_counts=()
for threads in 1 2 4 8; do ((threads < cores)) && thread_counts+=("$threads"); done
thread_counts+=("$cores")
sweep=("${thread_counts[@]}" default)

# The methods, each against the floor at every thread count; the limited runs
# only with one thread and with every core. The situations where this
# haineria-cli has them.
methods=(overall hands analysis history)
mkdir -p "$results/empty"
if "$cli" --format json --method situations --error-log "$error_log" "$results/empty" \
  >/dev/null 2>&1; then
  methods=(overall hands analysis situations history)
fi
command_labels=(floor "${methods[@]}")
limited_labels=("overall --recent 1000" "hands --recent 1000")
# The bound of each method against the floor: the play analysis and the
# situations replay every tile of every round.
limit_of() {  # method
  case "$1" in
    analysis | situations) echo 2.0 ;;
    *) echo 1.3 ;;
  esac
}
command=()
set_command() {  # label threads
  local label=$1 threads=$2 words
  read -r -a words <<<"$label"
  [[ $threads == default ]] && threads=$cores
  case "$label" in
    floor) command=("$floor" --threads "$threads") ;;
    *) command=("$cli" --format json --method "${words[@]}" --error-log "$error_log") ;;
  esac
}

# Runs one command once, wall time from the shell's clock and peak memory from
# /usr/bin/time, and appends a sample. `record` 0 makes it a warm-up run.
run_once() {  # corpus threads label round record
  local corpus_name=$1 threads=$2 label=$3 round=$4 record=$5
  local folder=${folder_of[$corpus_name]} start end
  set_command "$label" "$threads"
  local environment=(HAINERIA_THREADS="$threads")
  [[ $threads == default ]] && environment=(-u HAINERIA_THREADS)
  start=${EPOCHREALTIME/./}
  if ! env "${environment[@]}" /usr/bin/time -f '%M' -o "$rss_file" \
    "${command[@]}" "$folder" >/dev/null 2>>"$messages"; then
    echo "bench: failed: ${environment[*]} ${command[*]} $folder (see $messages)" >&2
    exit 1
  fi
  end=${EPOCHREALTIME/./}
  ((record)) || return 0
  local micros=$((end - start))
  printf '%s\t%s\t%s\t%s\t%d.%06d\t%s\n' "$corpus_name" "$threads" "$label" "$round" \
    $((micros / 1000000)) $((micros % 1000000)) "$(tail -n 1 "$rss_file")" >>"$samples"
}

# The desktop program's click, once per method, on the 10,000 generated games.
gui_once() {  # round record
  local round=$1 record=$2 method milliseconds
  [[ $gui == ON ]] || return 0
  while read -r method milliseconds; do
    if [[ $method == failed ]]; then
      echo "bench: haineria-gui-click failed (see $messages)" >&2
      exit 1
    fi
    ((record)) || continue
    printf '%s\t%s\t%s\t%s\t%s\t-\n' generated-10000 default "gui $method" "$round" \
      "$(awk -v ms="$milliseconds" 'BEGIN { printf "%.6f", ms / 1000 }')" >>"$samples"
  done < <(QT_QPA_PLATFORM=offscreen "$gui_click" "${folder_of[generated-10000]}" \
    2>>"$messages" || echo "failed")
}

# One pass over everything, in a fixed interleaved order, so that a slow spell
# of the shared machine touches every command alike.
one_round() {  # round record
  local round=$1 record=$2 corpus_name threads label
  for corpus_name in "${corpora[@]}"; do
    for threads in "${sweep[@]}"; do
      for label in "${command_labels[@]}"; do
        run_once "$corpus_name" "$threads" "$label" "$round" "$record"
      done
    done
    for threads in 1 "$cores"; do
      for label in "${limited_labels[@]}"; do
        run_once "$corpus_name" "$threads" "$label" "$round" "$record"
      done
    done
  done
  gui_once "$round" "$record"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "bench: $cores cores, $rounds rounds; load average $load_before"
# Warm cache: every file read once, the one-thread and all-core floors agreeing.
for corpus_name in "${corpora[@]}"; do
  one=$("$floor" "${folder_of[$corpus_name]}")
  all=$("$floor" --threads "$cores" "${folder_of[$corpus_name]}")
  if [[ "$one" != "$all" ]]; then
    echo "bench: the floor's threads disagree on $corpus_name: '$one' / '$all'" >&2
    exit 1
  fi
  echo "bench: $corpus_name: $one"
done
((quick)) || one_round 0 0
for ((round = 1; round <= rounds; ++round)); do
  echo "bench: round $round of $rounds"
  one_round "$round" 1
done
# The history window over 50,000 games, timed from the end of the walk: until
# it is painted with its charts, and until its intervals are in.
history_window_lines=""
if [[ $gui == ON ]]; then
  history_window_lines=$("$history_window" --repeat "$rounds" "${folder_of[generated-50000]}" \
    2>>"$messages")
fi
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# ---------------------------------------------------------------- the table
# "min median max peak-KiB" of one command's samples ("-" for memory when not measured).
stats() {  # corpus threads label
  awk -F'\t' -v c="$1" -v t="$2" -v l="$3" '$1 == c && $2 == t && $3 == l { print $5, $6 }' \
    "$samples" | sort -g | awk '
      { v[NR] = $1; if ($2 != "-" && $2 + 0 > rss) rss = $2 + 0 }
      END {
        if (NR == 0) { print "- - - -"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.3f %.3f %.3f %s\n", v[1], m, v[NR], (rss > 0 ? rss : "-")
      }'
}
median() { stats "$@" | cut -d' ' -f2; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { if (k == "-") print "-"; else printf "%.1f MiB", k / 1024 }'; }
# "met" or "MISSED" for `value OP limit`.
verdict() {
  awk -v v="$1" -v op="$2" -v lim="$3" 'BEGIN {
    if (v == "-") { print "n/a"; exit }
    ok = (op == "<=") ? (v + 0 <= lim + 0) : (v + 0 >= lim + 0)
    print ok ? "met" : "MISSED"
  }'
}

# The worst of `value_of T` over the sweep's thread counts, as "value T".
worst_over_threads() {  # function-name args...
  local threads value worst="- -"
  for threads in "${thread_counts[@]}"; do
    value=$("$1" "$threads" "${@:2}")
    worst=$(awk -v w="$worst" -v v="$value" -v t="$threads" 'BEGIN {
      split(w, p, " ")
      if (v != "-" && (p[1] == "-" || v + 0 > p[1] + 0)) print v, t; else print w
    }')
  done
  echo "$worst"
}
against_floor() { ratio "$(median generated-10000 "$1" "$2")" "$(median generated-10000 "$1" floor)"; }
scaling() { ratio "$(median generated-50000 "$1" "$2")" "$(median generated-10000 "$1" "$2")"; }
# The default's median against the best median over the thread counts.
default_against_best() {  # corpus label
  local best
  best=$(for threads in "${thread_counts[@]}"; do median "$1" "$threads" "$2"; done |
    grep -v '^-$' | sort -g | head -n 1)
  ratio "$(median "$1" default "$2")" "${best:--}"
}

# Prints one target's line; the script fails at the end when a line says MISSED.
target() {  # text value op limit
  printf '  %-72s %8s  %s\n' "$1" "$2" "$(verdict "$2" "$3" "$4")"
}

print_report() {
  local corpus_name threads label floor_median value worst
  echo "haineria benchmark, $(date '+%Y-%m-%d %H:%M'), $(uname -m), $cores cores"
  grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2- | sed 's/^ //' || true
  echo "load average (1, 5, 15 min) before: $load_before; after: $load_after"
  echo "$rounds timed rounds, interleaved; times in seconds (wall clock), ratio = median / floor median"
  echo "\"default\": no HAINERIA_THREADS (one reader per processor), against the floor with $cores threads"
  for corpus_name in "${corpora[@]}"; do
    echo
    echo "$corpus_name: median seconds (x floor at the same thread count) by threads"
    printf '  %-24s' command
    for threads in "${sweep[@]}"; do printf ' %15s' "$threads"; done
    printf ' %12s\n' "peak RSS"
    for label in "${command_labels[@]}" "${limited_labels[@]}"; do
      printf '  %-24s' "$label"
      local rss_max=0
      for threads in "${sweep[@]}"; do
        read -r _ med _ rss <<<"$(stats "$corpus_name" "$threads" "$label")"
        if [[ $med == - ]]; then
          printf ' %15s' -
        else
          floor_median=$(median "$corpus_name" "$threads" floor)
          printf ' %15s' "$med ($(ratio "$med" "$floor_median"))"
          [[ $rss != - ]] && ((rss > rss_max)) && rss_max=$rss
        fi
      done
      printf ' %12s\n' "$(mib "$rss_max")"
    done
  done

  echo
  echo "50,000 against 10,000 generated games (median / median) by threads"
  for label in "${methods[@]}"; do
    printf '  %-24s' "$label"
    for threads in "${sweep[@]}"; do printf ' %8s' "$(scaling "$threads" "$label")"; done
    echo
  done

  if [[ $gui == ON ]]; then
    echo
    echo "desktop click to report window, 10,000 generated games, default threads (seconds)"
    printf '  %-10s %8s %8s %8s %12s %12s\n' method min median max "CLI median" "GUI - CLI"
    for label in "${methods[@]}"; do
      read -r min med max _ <<<"$(stats generated-10000 default "gui $label")"
      [[ $med == - ]] && continue
      local cli_median
      cli_median=$(median generated-10000 default "$label")
      printf '  %-10s %8s %8s %8s %12s %9s ms\n' "$label" "$min" "$med" "$max" "$cli_median" \
        "$(awk -v g="$med" -v c="$cli_median" 'BEGIN { printf "%.0f", (g - c) * 1000 }')"
    done
  fi

  if [[ -n $history_window_lines ]]; then
    echo
    echo "history window, 50,000 generated games (ms): the walk, then per round until painted and until the intervals are in"
    sed 's/^/  /' <<<"$history_window_lines"
  fi

  echo
  echo "targets (medians; \"at T\" names the thread count of the worst value)"
  for label in "${methods[@]}"; do
    read -r value worst <<<"$(worst_over_threads against_floor "$label")"
    target "x floor, 10,000 generated, worst at $worst, $label <= $(limit_of "$label")" "$value" \
      '<=' "$(limit_of "$label")"
  done
  for label in "${methods[@]}"; do
    value=$(ratio "$(median generated-10000 1 "$label")" \
      "$(median generated-10000 "$cores" "$label")")
    target "one thread / all cores, 10,000 generated, $label >= 1.6" "$value" '>=' 1.6
  done
  # What the machine allowed: the floor's threads share nothing, so their speed-up is the ceiling.
  value=$(ratio "$(median generated-10000 1 floor)" "$(median generated-10000 "$cores" floor)")
  printf '  %-72s %8s\n' "  (the floor's own speed-up, the ceiling of this run)" "$value"
  for corpus_name in "${corpora[@]}"; do
    for label in "${methods[@]}"; do
      target "default / best thread count, $corpus_name, $label <= 1.10" \
        "$(default_against_best "$corpus_name" "$label")" '<=' 1.10
    done
  done
  for label in "${methods[@]}"; do
    read -r value worst <<<"$(worst_over_threads scaling "$label")"
    target "50,000 / 10,000 generated, worst at $worst, $label <= 5.5" "$value" '<=' 5.5
  done
  value=$(awk -F'\t' '$1 == "generated-50000" && $3 != "floor" && $6 != "-" {
      if ($6 + 0 > m) m = $6 + 0 } END { printf "%.1f", m / 1024 }' "$samples")
  target "peak RSS of haineria-cli, 50,000 generated, MiB <= 40" "$value" '<=' 40
  if [[ $gui == ON ]]; then
    value=$(awk '$1 == "open" { print $2 }' <<<"$history_window_lines" | sort -g |
      awk '{ v[NR] = $1 } END { printf "%.0f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
    target "history window painted after the walk, 50,000 generated, ms <= 500" "$value" '<=' 500
    for label in "${methods[@]}"; do
      [[ $(median generated-10000 default "gui $label") == - ]] && continue
      value=$(awk -v g="$(median generated-10000 default "gui $label")" \
        -v c="$(median generated-10000 default "$label")" 'BEGIN { printf "%.0f", (g - c) * 1000 }')
      target "GUI click - CLI, 10,000 generated, default threads, $label, ms <= 100" "$value" \
        '<=' 100
    done
  fi
}

print_report | tee "$report"

if [[ -n "$micro" ]]; then
  echo
  echo "micro-benchmark: one generated game's text"
  "$micro" --benchmark_min_time="$( ((quick)) && echo 0.1 || echo 0.5)" \
    --benchmark_repetitions="$( ((quick)) && echo 3 || echo 5)" \
    --benchmark_report_aggregates_only=true 2>>"$messages" | tee -a "$report"
fi
# The error log only ever fills with the real corpus's cut-off games, tens of MB a run.
rm -f -- "$error_log" "$rss_file"
echo
echo "bench: samples in $samples, report in $report"
if grep -q MISSED "$report"; then
  echo "bench: targets missed (see the targets list)" >&2
  exit 1
fi
