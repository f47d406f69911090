#!/usr/bin/env bash
# The Windows desktop program of the portable folder on Wine's real Windows
# platform, on a virtual display: started in a folder whose settings file
# names generated game logs, it shows its main window; 解析開始 pressed from
# the keyboard opens the report window of 通常集計, titled by its method, its
# filters and the logs' folder. A start whose keys open nothing is tried
# again, up to three starts in all.
#
#   scripts/windows/desktop-end-to-end.sh PORTABLE_FOLDER [LINUX_BUILD]   (build)
#
# HAINERIA_SCREENSHOT names a PNG file to take the screen's picture into once
# the report is open.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD

portable=$(cd "${1:?usage: desktop-end-to-end.sh PORTABLE_FOLDER [LINUX_BUILD]}" && pwd)
linux=${2:-build}
work=$(mktemp -d)
# A Wine prefix of its own, whose desktop services start on the virtual display.
export WINEPREFIX=$work/prefix
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$work" "$WINEPREFIX".lock' EXIT

"$linux/tools/loggen/haineria-loggen" --out "$work/logs" --games 40 --seed 3 >/dev/null
mkdir -p "$work/run"
# The settings file in the system's code page with CRLF line ends; the
# folder's text is ASCII, the same in every code page.
printf '[SETTINGS]\r\ndir = Z:%s\r\n' "${work//\//\\}\\logs" >"$work/run/haineria.ini"

export HAINERIA_SCREENSHOT=${HAINERIA_SCREENSHOT:-}
xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" bash -c '
  set -uo pipefail
  repo=$1 portable=$2 run=$3
  # The first window that shows TITLE, waited for up to a minute.
  window_named() {
    local window
    for _ in $(seq 1 60); do
      window=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
      [[ -n $window ]] && { echo "$window"; return 0; }
      sleep 1
    done
    return 1
  }
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  cd "$run"
  # One start of the program, pressed and checked: 0 when its report opened
  # with the right title, 2 when with another, 1 when none opened.
  attempt() {
    local program main report title status=1
    HAINERIA_WINE_DISPLAY=$DISPLAY "$repo/scripts/windows/wine-run.sh" "$portable/haineria.exe" &
    program=$!
    if main=$(window_named "ハイネリア"); then
      # The folder field has the focus: two steps back is 解析開始.
      xdotool windowactivate --sync "$main" key --clearmodifiers shift+Tab shift+Tab space 2>/dev/null
      if report=$(window_named "通常集計"); then
        title=$(xprop -id "$report" _NET_WM_NAME | sed "s/^[^\"]*\"//; s/\"$//")
        if [[ $title == "通常集計 — 四麻 — logs" ]]; then
          status=0
        else
          echo "FAIL: the report window is titled \"$title\"" >&2
          status=2
        fi
        if [[ -n $HAINERIA_SCREENSHOT ]]; then sleep 2; import -window root "$HAINERIA_SCREENSHOT"; fi
      else
        echo "no report window opened" >&2
      fi
    else
      echo "the main window did not show" >&2
    fi
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    /usr/lib/wine/wineserver64 -k 2>/dev/null
    return "$status"
  }
  # Keys typed while a loaded machine is still drawing the window can be
  # lost; a wrong title is a failure at once.
  for try in 1 2 3; do
    attempt
    status=$?
    ((status == 1)) || break
    echo "desktop end-to-end: try $try of 3 opened no report" >&2
  done
  ((status == 1)) && echo "FAIL: no run of the program opened its report window" >&2
  kill "$manager" 2>/dev/null
  exit "$status"' bash "$repo" "$portable" "$work/run"
echo "desktop end-to-end: the report window opened with its title"
