#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's source packages into PREFIX:
# qtbase (qt6-base) and Qt Charts (qt6-charts), the same release as the
# build machine's Qt, whose tools (moc, rcc, uic) serve the cross build. Shared
# libraries with the C++ runtime in DLLs, so that a program, Qt and its
# plugins share one runtime; only what haineria uses is built. Built again
# only when a Debian version, this script or the toolchain file changes.
#
#   scripts/windows/build-qt.sh PREFIX
#
# Where the archive cannot deliver Qt Charts' sources, HAINERIA_QTCHARTS_SOURCE
# names a tarball of the same upstream release to build instead.
set -euo pipefail

prefix=${1:?usage: build-qt.sh PREFIX}
repo=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
triplet=x86_64-w64-mingw32
jobs=$(nproc)
sources=$prefix.sources
mkdir -p "$prefix" "$sources"
recipe=$(cat "$0" "$repo/scripts/windows/debian-sources.sh" "$toolchain" | sha256sum | cut -c1-16)
. "$repo/scripts/windows/debian-sources.sh"

# What haineria does not use: whole modules, then parts of Gui, Core and
# Widgets that nothing of the program or Qt Charts reaches. Debian's sources
# lack wintab.h, hence no tablet events; Direct2D is off, and with it
# DirectWrite 3, without which qwindows.dll does not link. Qt is built for
# size and without HarfBuzz, whose OpenType shaping Japanese and Latin text do
# not need (the font's own glyphs and kerning are used): each takes a tenth of
# the build's time, and the build runs on every fresh test machine.
unused_features=(
  sql network dbus xml printsupport opengl vulkan
  tabletevent direct2d directwrite3 pdf movie picture sessionmanager systemtrayicon
  textodfwriter textmarkdownreader textmarkdownwriter undocommand undostack undogroup
  imageformat_ppm mimetype sharedmemory systemsemaphore jalalicalendar islamiccivilcalendar
  style-stylesheet mdiarea calendarwidget datetimeedit dial lcdnumber keysequenceedit wizard
  colordialog fontdialog fontcombobox undoview columnview datawidgetmapper splashscreen
  syntaxhighlighter toolbox commandlinkbutton errormessage progressdialog
)
# Qt Charts' kinds of chart and axis that the program draws none of.
unused_chart_features=(
  charts-spline-chart charts-area-chart charts-pie-chart charts-boxplot-chart
  charts-candlestick-chart charts-datetime-axis
)

# Runs a step with its output in LOG, shown when the step fails.
logged() { # LOG COMMAND...
  local log=$1
  shift
  "$@" >"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    echo "build-qt: failed; the whole output is in $log" >&2
    return 1
  }
}

# The terms of a module, for those who pass Qt on: the licence texts of its
# files and, from Debian's package, the copyright file that says which file
# is under which (the bundled third-party code's included).
install_licences() { # MODULE SOURCE
  local to=$prefix/share/licenses/$1
  mkdir -p "$to"
  cp "$2"/LICENSES/*.txt "$to/"
  if [[ -f $2/debian/copyright ]]; then cp "$2/debian/copyright" "$to/"; fi
}

# The upstream release (6.4.2 of 6.4.2+dfsg-10).
upstream_of() { local version=${1#*:}; version=${version%-*}; echo "${version%%+*}"; }

build_qtbase() {
  local version=$1 source build=$sources/qtbase-build
  echo "build-qt: qt6-base $version"
  source=$(unpack_source qt6-base "$version")
  rm -rf "$prefix" "$build"
  mkdir -p "$build"
  (cd "$build" && logged configure.log "$source/configure" -prefix "$prefix" -release \
    -optimize-size -shared -xplatform win32-g++ -device-option CROSS_COMPILE=$triplet- \
    -qt-host-path /usr -nomake examples -nomake tests -no-icu -no-pkg-config \
    -qt-zlib -qt-libpng -qt-freetype -no-harfbuzz -qt-pcre -qt-doubleconversion \
    -no-libjpeg -no-gif "${unused_features[@]/#/-no-feature-}" \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  logged "$build/build.log" cmake --build "$build" -j "$jobs"
  logged "$build/install.log" cmake --install "$build"
  install_licences qtbase "$source"
  # The C++ runtime that Qt's DLLs were linked with goes beside them: a
  # program that ships Qt ships these with it.
  cp "$("$triplet-g++-posix" -print-file-name=libstdc++-6.dll)" \
    "$("$triplet-g++-posix" -print-file-name=libgcc_s_seh-1.dll)" \
    "/usr/$triplet/lib/libwinpthread-1.dll" "$prefix/bin/"
  rm -rf "$sources/qt6-base" "$build"
}

# Qt Charts' sources: Debian's package, else the tarball named by
# HAINERIA_QTCHARTS_SOURCE when it holds the same upstream release.
qtcharts_source() {
  local version=$1 tarball=${HAINERIA_QTCHARTS_SOURCE:-} folder
  if folder=$(unpack_source qt6-charts "$version" 2>/dev/null) && [[ -n $folder ]]; then
    echo "$folder"
    return
  fi
  if [[ -z $tarball || ! -f $tarball ]]; then
    echo "build-qt: qt6-charts $version cannot be fetched; set HAINERIA_QTCHARTS_SOURCE to a tarball of Qt Charts $(upstream_of "$version")" >&2
    return 1
  fi
  rm -rf "$sources/qt6-charts"
  mkdir -p "$sources/qt6-charts"
  tar -xf "$tarball" -C "$sources/qt6-charts"
  folder=$(find "$sources/qt6-charts" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  if ! grep -q "QT_REPO_MODULE_VERSION \"$(upstream_of "$version")\"" "$folder/.cmake.conf"; then
    echo "build-qt: $tarball is not Qt Charts $(upstream_of "$version")" >&2
    return 1
  fi
  echo "$folder"
}

build_qtcharts() {
  local version=$1 source build=$sources/qtcharts-build
  echo "build-qt: qt6-charts $version"
  source=$(qtcharts_source "$version")
  rm -rf "$build"
  mkdir -p "$build"
  (cd "$build" && logged configure.log "$prefix/bin/qt-configure-module" "$source" \
    "${unused_chart_features[@]/#/-no-feature-}")
  logged "$build/build.log" cmake --build "$build" -j "$jobs"
  logged "$build/install.log" cmake --install "$build"
  install_licences qtcharts "$source"
  rm -rf "$sources/qt6-charts" "$build"
}

base_version=$(required_source_version qt6-base)
charts_version=$(required_source_version qt6-charts)
# Qt Charts is built against this qtbase: a new qtbase builds both again.
if ! is_current qt6-base "$base_version"; then
  build_qtbase "$base_version"
  mark_built qt6-base "$base_version"
fi
if ! is_current qt6-charts "$base_version $charts_version"; then
  build_qtcharts "$charts_version"
  mark_built qt6-charts "$base_version $charts_version"
fi
rmdir "$sources" 2>/dev/null || true
