#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, quietly: the
# emulator of the Windows build (CMake runs the tests through it). The prefix
# is made on first use, with fonts as Windows has its own: Debian's Noto Sans
# CJK for Japanese and DejaVu Sans for Latin text (the Linux tests' face) in
# the prefix's font folder, which the toolkit's offscreen platform is told to
# read too. The Windows code page follows the locale, so
# HAINERIA_WINE_LOCALE=ja_JP.UTF-8 gives code page 932. Programs run without a
# display unless HAINERIA_WINE_DISPLAY names one.
#
#   scripts/windows/wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail

export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/haineria-wine-$(id -u)}
export WINEDEBUG=${WINEDEBUG:--all}
# No desktop integration, no Mono or Gecko installers: none is used.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe,mscoree,mshtml=}
export DISPLAY=${HAINERIA_WINE_DISPLAY:-}
if [[ -n ${HAINERIA_WINE_LOCALE:-} ]]; then
  # A locale that the system lacks is compiled once beside the prefix, from
  # the locales package's sources: nothing of the system changes.
  if LC_ALL=$HAINERIA_WINE_LOCALE locale 2>&1 >/dev/null | grep -q .; then
    export LOCPATH=$WINEPREFIX.locales
    if [[ ! -d $LOCPATH/$HAINERIA_WINE_LOCALE ]]; then
      name=${HAINERIA_WINE_LOCALE%%.*}
      charset=${HAINERIA_WINE_LOCALE#*.}
      mkdir -p "$LOCPATH"
      localedef -i "$name" -f "$charset" "$LOCPATH/$HAINERIA_WINE_LOCALE" 2>/dev/null ||
        [[ -d $LOCPATH/$HAINERIA_WINE_LOCALE ]]
    fi
  fi
fi

# Debian's wine64 package keeps its programs out of PATH.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# Several programs may start at once (ctest -j): one at a time makes the
# prefix and starts the server.
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
fi
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [[ ! -e $fonts/DejaVuSans.ttf ]]; then
  mkdir -p "$fonts"
  ln -sf /usr/share/fonts/opentype/noto/NotoSansCJK-{Regular,Bold}.ttc \
    /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$fonts/"
  # Wine passes no QT_ variable from here to a program; the user's
  # environment in the registry reaches every program.
  "$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f >/dev/null 2>&1
fi
# A server that outlives each program by a minute: starting one for every
# test would take seconds each. When this starts it, Wine's own services are
# started here too, away from the program's output: they live as long as the
# server, and whoever reads that output (ctest) would wait for them.
if "$wineserver" -p60 </dev/null >/dev/null 2>&1; then
  "$wine" wineboot </dev/null >/dev/null 2>&1
fi
flock -u 9
exec 9>&-
# Only Wine gets the locale: this shell may not know it.
exec env ${HAINERIA_WINE_LOCALE:+LC_ALL=$HAINERIA_WINE_LOCALE} "$wine" "$@"
