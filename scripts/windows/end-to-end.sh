#!/usr/bin/env bash
# The Windows haineria-cli under Wine against the Linux one, over generated
# game logs in a folder named in Japanese and over the shared real logs:
#
# - both print byte-identical reports (JSON, CSV and text), under the Western
#   code page 1252 and under the Japanese code page 932;
# - the error log of the Windows build holds the path text with backslashes
#   (the folder text as given, then "\" and the path below it), in the
#   system's code page with CRLF line ends: under 932 the Japanese folder
#   round-trips, under 1252, which cannot hold it, its lines are kept with the
#   path's own bytes (UTF-8);
# - the settings file, the error log and the default folder behave as the
#   desktop program uses them under code page 932 (the system-edge tests).
#
#   scripts/windows/end-to-end.sh [LINUX_BUILD] [WINDOWS_BUILD]   (build, build-win64)
#
# HAINERIA_REAL_LOGS names the real logs' folder (default: shared/real-logs
# beside the repository, when it is there).
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD

linux=${1:-build}
windows=${2:-build-win64}
linux_cli=$linux/src/cli/haineria-cli
windows_cli=$windows/src/cli/haineria-cli.exe
loggen=$linux/tools/loggen/haineria-loggen
wine=$repo/scripts/windows/wine-run.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
  failed=$((failed + 1))
  echo "FAIL: $*" >&2
}

# Wine takes the code page from the locale (wine-run.sh makes it if missing).
declare -A LOCALE_OF=([1252]=C.UTF-8 [932]=ja_JP.UTF-8)

windows_text() { # a Linux path as the Windows program sees it, on drive Z:
  local path=$1
  echo "Z:${path//\//\\}"
}

# The error log's lines without their time stamps, in UTF-8.
log_messages() { # FILE ENCODING
  iconv -f "$2" -t UTF-8 "$1" | sed 's/^[0-9-]* [0-9:,]*:ERROR://'
}

# --- The corpus: generated logs under a Japanese folder, and one file
# without a seat text, which every method logs (E3-1 for hands, else E1-1).
corpus=$work/天鳳/ログ
"$loggen" --out "$corpus" --games 300 --seed 16 --subfolders 3 --plain-share 0.1 >/dev/null
printf 'no seat in this name' >"$corpus/壊れた.mjlog"

cases=(
  "--method overall"
  "--method hands"
  "--method overall --room 1 --length 1 --recent 40"
  "--method hands --players 2 --recent 25"
  "--method overall --players 3 --length 2"
  "--method history --window 25"
  "--method analysis --players 2"
)
formats=(json csv text)

# The same report on both systems. The history's game list names each game's
# file, in each system's own path text (the error logs below check that
# text): its JSON is compared without the paths, its other formats not.
same_report() { # LINUX_OUTPUT WINDOWS_OUTPUT OPTIONS...
  if [[ " ${*:3} " == *" history "* ]]; then
    cmp -s <(sed 's/"path": "[^"]*"/"path"/' "$1") <(sed 's/"path": "[^"]*"/"path"/' "$2")
  else
    cmp -s "$1" "$2"
  fi
}

for code_page in 1252 932; do
  export HAINERIA_WINE_LOCALE=${LOCALE_OF[$code_page]}
  for i in "${!cases[@]}"; do
    read -ra options <<<"${cases[$i]}"
    for format in "${formats[@]}"; do
      [[ ${cases[$i]} == *history* && $format != json ]] && continue
      # The folder as Linux and Windows users type it: with a trailing
      # separator, and on Windows once with backslashes, once with "/".
      if ((i % 2 == 0)); then win_folder="$(windows_text "$corpus")\\"; else win_folder="Z:$corpus/"; fi
      rm -f "$work/linux.log" "$work/windows.log"
      "$linux_cli" "${options[@]}" --format "$format" --error-log "$work/linux.log" "$corpus/" \
        >"$work/linux.out"
      "$wine" "$windows_cli" "${options[@]}" --format "$format" \
        --error-log "$(windows_text "$work/windows.log")" "$win_folder" >"$work/windows.out"
      if same_report "$work/linux.out" "$work/windows.out" "${options[@]}"; then
        pass
      else
        fail "code page $code_page, ${cases[$i]} --format $format: the reports differ"
        diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -5 >&2 || true
      fi
    done

    # The last run's error logs: the file without a seat, in each system's form.
    code=E1-1
    [[ ${cases[$i]} == *hands* ]] && code=E3-1
    expected_linux="$code in [$corpus/壊れた.mjlog]"
    if [[ $(log_messages "$work/linux.log" UTF-8) == "$expected_linux" ]]; then pass; else
      fail "Linux error log: $(cat "$work/linux.log")"
    fi
    # The folder text without its trailing separator, then "\" and the name;
    # in the code page, or where it cannot hold the path, in the path's own
    # bytes (UTF-8).
    expected_windows="$code in [${win_folder%?}\\壊れた.mjlog]"
    log_encoding=CP932
    ((code_page == 1252)) && log_encoding=UTF-8
    if [[ $(log_messages "$work/windows.log" $log_encoding | tr -d '\r') == "$expected_windows" &&
      $(grep -c $'\r$' "$work/windows.log") == 1 ]]; then pass; else
      fail "Windows error log under $code_page: $(od -c "$work/windows.log" | head -5)"
    fi
  done
done

# --- The shared real logs, where they are.
real_logs=${HAINERIA_REAL_LOGS:-}
for candidate in "$repo/../shared/real-logs" /work/shared/real-logs; do
  [[ -z $real_logs && -d $candidate ]] && real_logs=$candidate
done
if [[ -n $real_logs && -d $real_logs ]]; then
  export HAINERIA_WINE_LOCALE=${LOCALE_OF[932]}
  for options in "--method overall" "--method hands" "--method overall --players 2" \
    "--method hands --players 3" "--method overall --recent 10" "--method history" \
    "--method analysis"; do
    read -ra split <<<"$options"
    "$linux_cli" "${split[@]}" --format json --error-log "$work/linux.log" "$real_logs" \
      >"$work/linux.out"
    "$wine" "$windows_cli" "${split[@]}" --format json \
      --error-log "$(windows_text "$work/windows.log")" "$(windows_text "$real_logs")" \
      >"$work/windows.out"
    if same_report "$work/linux.out" "$work/windows.out" "${split[@]}"; then pass; else
      fail "real logs, $options: the reports differ"
    fi
  done
else
  echo "end-to-end: no real logs found; set HAINERIA_REAL_LOGS to compare them too"
fi

# --- The settings file, the error log and the default folder under code
# page 932, as the desktop program uses them (ctest runs them under 1252).
export HAINERIA_WINE_LOCALE=${LOCALE_OF[932]}
for tests in system_edges/system_edges_tests settings/settings_tests encoding/encoding_tests; do
  if "$wine" "$windows/tests/$tests.exe" --gtest_brief=1 >"$work/gtest.out" 2>&1; then pass; else
    fail "$tests under code page 932"
    tail -20 "$work/gtest.out" >&2
  fi
done

echo "end-to-end: $passed passed, $failed failed"
((failed == 0))
