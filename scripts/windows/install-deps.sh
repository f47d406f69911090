#!/usr/bin/env bash
# Installs what the Windows build, its tests and its packages need on Debian
# 12, and nothing that is already there: the mingw-w64 cross compiler, Wine,
# the tools that fetch and unpack Debian source packages and make RE2's
# Unicode tables, the Japanese locale's source (for code page 932 under Wine),
# fonts for the programs under Wine, the toolkit's translations, a virtual display with a tool that types
# into it, NSIS and zip. Adds the deb-src entries that apt-get source needs.
# Run as root.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix        # the cross compiler
  wine64                            # runs the Windows programs
  cmake make pkg-config dpkg-dev    # builds; apt-get source unpacks with dpkg-source
  googletest                        # GoogleTest's sources
  nlohmann-json3-dev                # JSON of the command-line report (headers only)
  perl python3 python3-six unicode-data  # RE2's generated tables
  locales                           # the ja_JP locale's source
  fonts-noto-cjk fonts-dejavu-core fonts-wine  # fonts for the programs under Wine
  xvfb xauth xdotool x11-utils      # the desktop program on a virtual display, driven by keys
  qt6-translations-l10n             # the toolkit's own texts in Japanese (data, the same on Windows)
  nsis                              # the installer
  zip                               # the portable folder
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
source_entries_missing() {
  ! apt-get source --print-uris -qq re2 >/dev/null 2>&1
}

if ((${#missing[@]} == 0)) && ! source_entries_missing; then
  exit 0
fi
if [[ $(id -u) -ne 0 ]]; then
  echo "windows/install-deps: missing packages or deb-src entries (${missing[*]}); run as root" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if source_entries_missing; then
  "$(dirname "$0")/deb-src.sh"
fi
if ((${#missing[@]} > 0)); then
  echo "windows/install-deps: installing ${missing[*]}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
