#!/usr/bin/env bash
# Installs what haineria needs to build, test and run on Debian 12, and
# nothing that is already there. Run as root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config        # compiler and build
  ninja-build                      # the test script's builds
  qt6-base-dev                     # the desktop application
  qt6-charts-dev libqt6opengl6-dev # the history window's charts (Qt Charts needs Qt OpenGL's files)
  libdeflate-dev libre2-dev        # gzip and pattern searches
  nlohmann-json3-dev               # JSON of the command-line report
  googletest libgtest-dev          # tests
  libbenchmark-dev                 # the micro-benchmark
  clang libclang-rt-14-dev         # fuzz targets and the sanitizer build
  xvfb xauth                       # windows without a display (tests, screenshots)
  openbox                          # window frames and titles in the screenshots
  fonts-noto-cjk                   # Japanese glyphs for the UI
  qt6-translations-l10n            # the toolkit's own dialogs and menus in Japanese
  dpkg-dev appstream desktop-file-utils man-db  # the Linux package and its checks
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "install-deps: missing packages: ${missing[*]}; run this script as root to install them" >&2
  exit 1
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
