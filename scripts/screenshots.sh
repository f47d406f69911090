#!/usr/bin/env bash
# Takes the documentation's pictures of the real windows: the reports of the
# overall and winning-hand statistics, of the play analysis and of the
# situations, the three pages of the history window over generated game logs
# and the main window with the status line of its last run, written to
# docs/images/ as report-overall.png, report-hands.png, report-analysis.png,
# report-situations.png, history-charts.png, history-tables.png,
# history-games.png and main-window.png. Runs under a virtual display (xvfb-run) with a window
# manager (openbox), so that the pictures show each window's frame and title
# and no desktop is needed.
#
#   scripts/screenshots.sh [BUILD_FOLDER]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target haineria-screenshots haineria-loggen

# A fixed folder named as the service's client names it, so that the picture
# of the main window shows a familiar path and stays the same from run to run.
work="${TMPDIR:-/tmp}/haineria-docs"
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
logs="$work/Documents/My Tenhou/log"
"$build/tools/loggen/haineria-loggen" --out "$logs" --games 300 --seed 2024 >/dev/null
# Two files that a run passes over with an error-log line, as real folders
# hold them: a name without the player's seat, and a download cut short.
printf 'not a game log' >"$logs/2024010100gm-0009-0000-00000000.mjlog"
head -c 100 "$(find "$logs" -name '*.mjlog' | sort | head -n 1)" \
  >"$logs/2024010101gm-0009-0000-11111111&tw=0.mjlog"

# Fixed window fonts and style, whatever the machine's desktop settings.
# The screen is wide enough for the play analysis's four columns of tables.
export QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion LANG=C.UTF-8
xvfb-run -a -s "-screen 0 1920x1200x24 -dpi 96" bash -c '
  openbox --sm-disable &
  manager=$!
  "$0/tools/screenshots/haineria-screenshots" "$1" docs/images
  status=$?
  kill "$manager"
  exit "$status"' "$build" "$logs"
