#!/usr/bin/env bash
# Builds haineria and starts it in the working folder demo/.
#
# On a fresh Debian 12 machine, run as root: it installs what is missing first.
# The first start writes a demo: a few hundred generated game logs in
# demo/logs and a settings file whose folder points there, so that 解析開始
# shows real reports at once. Later starts keep demo/haineria.ini as the
# program left it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target haineria haineria-loggen

mkdir -p demo
if [[ ! -f demo/haineria.ini ]]; then
  echo "run: writing demo game logs to demo/logs"
  build/tools/loggen/haineria-loggen --out demo/logs --games 400 --seed 1
  # The settings file doubles "%" in its values.
  logs=$(cd demo/logs && pwd)
  printf '[SETTINGS]\ndir = %s\n\n' "${logs//%/%%}" >demo/haineria.ini
fi
# The program takes its icon from the working folder when it is not installed.
cp -u resources/icon.ico demo/

cd demo
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display found; starting haineria under xvfb-run, where its windows are not visible"
  exec xvfb-run -a ../build/src/gui/app/haineria
fi
exec ../build/src/gui/app/haineria
