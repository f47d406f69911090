#!/usr/bin/env bash
# The Windows installer of an already packaged BUILD folder (default
# build-win64) under Wine, in a Wine prefix of its own: installed silently,
# the program is under Program Files with its Start-menu entry and the
# folder it starts in; the installed haineria-cli.exe tells its version and
# haineria.exe shows its main window; the silent uninstall then takes all
# of it away but the user's settings in that folder.
#
#   scripts/windows/installer-test.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD

build=${1:-build-win64}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/haineria-$version-win64-setup.exe
work=$(mktemp -d)
export WINEPREFIX=$work/prefix
wine=$repo/scripts/windows/wine-run.sh
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$work" "$WINEPREFIX".lock' EXIT

passed=0
failed=0
check() { # DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@"; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAIL: $description" >&2
  fi
}
# What stays once the program is gone, up to a minute: the uninstaller
# runs again from a copy of itself, after its first start has returned.
gone() {
  for _ in $(seq 1 60); do
    [[ ! -e $1 ]] && return 0
    sleep 1
  done
  return 1
}

"$wine" "$installer" /S
programs="$WINEPREFIX/drive_c/Program Files/haineria"
start_folder=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -path '*/AppData/Local/haineria' | head -n 1)
shortcut=$(find "$WINEPREFIX/drive_c/users" -name haineria.lnk | head -n 1)
check "the program is under Program Files" test -f "$programs/haineria.exe"
check "the uninstaller is beside it" test -f "$programs/uninstall.exe"
check "the Start-menu entry is there" test -n "$shortcut"
check "the folder the program starts in is there" test -d "$start_folder"

check "the installed haineria-cli tells its version" \
  bash -c '"$1" "$2" --version | grep -q "^haineria-cli "' bash "$wine" "$programs/haineria-cli.exe"
# Started in its folder on a virtual display, the program finds every DLL
# and plugin and shows its main window.
shows_main_window() {
  xvfb-run -a bash -c '
    cd "$1"
    HAINERIA_WINE_DISPLAY=$DISPLAY "$2" "$3" &
    program=$!
    for _ in $(seq 1 60); do
      if xdotool search --name "ハイネリア" >/dev/null 2>&1; then
        kill "$program"
        exit 0
      fi
      sleep 1
    done
    kill "$program"
    exit 1' bash "$start_folder" "$wine" "$programs/haineria.exe" 2>/dev/null
}
# Wine's desktop services started with the silent install, without a display:
# the server is ended so that the program's start brings them up on one.
/usr/lib/wine/wineserver64 -k
check "the installed haineria.exe shows its main window" shows_main_window

# The user's settings, as a run leaves them.
printf '[SETTINGS]\r\ndir = C:\\logs\r\n' >"$start_folder/haineria.ini"
"$wine" "$programs/uninstall.exe" /S
check "the uninstall takes the program away" gone "$programs"
check "the uninstall takes the Start-menu entry away" gone "$shortcut"
check "the uninstall keeps the user's settings" test -f "$start_folder/haineria.ini"

echo "installer-test: $passed passed, $failed failed"
((failed == 0))
