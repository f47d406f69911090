#!/usr/bin/env bash
# Checks that Qt stays in the desktop application's tree: no file outside
# src/gui/ and the code that drives its windows (tests/gui/, tools/screenshots/,
# bench/gui/) includes a Qt header or a header of src/gui/, so that the core,
# the command-line report and their tests build and run without Qt.
#
#   scripts/check-house.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Qt's headers are named Q<Class> or Qt<Module>/..., e.g. <QWidget>, <QtCharts/QChart>.
qt_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*>|gui/)'
found=$(git ls-files -- '*.h' '*.cc' '*.cpp' '*.hpp' |
  grep -Ev '^(src/gui|tests/gui|tools/screenshots|bench/gui)/' |
  xargs -d '\n' grep -EHn "$qt_include" || true)
if [[ -n $found ]]; then
  echo "Qt or a window's header included outside src/gui/:" >&2
  echo "$found" >&2
  exit 1
fi
