#!/usr/bin/env bash
# Takes the documentation's pictures of the real windows: the main window and
# the reports of both aggregation methods over generated game logs, written
# to docs/images/ as main-window.png, report-overall.png and report-hands.png.
# Runs under a virtual display (xvfb-run), so it needs no desktop.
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

# Fixed window fonts and style, whatever the machine's desktop settings.
export QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion LANG=C.UTF-8
xvfb-run -a -s "-screen 0 1600x1200x24 -dpi 96" \
  "$build/tools/screenshots/haineria-screenshots" "$logs" docs/images
