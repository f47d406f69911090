#!/usr/bin/env bash
# Lays out the Windows program of an already built BUILD folder (default
# build-win64) as a portable folder and zips it as
# OUT/haineria-VERSION-win64.zip (OUT default: BUILD): haineria.exe and
# haineria-cli.exe, the Qt DLLs and the C++ runtime that the programs and the
# plugins load, the plugins of the Windows platform, its style and the icon's
# format, the toolkit's Japanese texts, the icon, the user guide, and the licences of the program and of
# everything it carries. Unzipped anywhere, haineria.exe runs from there. The
# same folder goes into the installer OUT/haineria-VERSION-win64-setup.exe
# (packaging/windows/haineria.nsi).
#
#   scripts/windows/package.sh [BUILD] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build-win64}
out=${2:-$build}
deps=${HAINERIA_WIN64_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/haineria/win64-deps}
qt=$deps/qt
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=haineria-$version-win64
folder=$out/$name
app=$build/src/gui/app

rm -rf "$folder" "$out/$name.zip" "$out/$name-setup.exe"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/imageformats" "$folder/translations" \
  "$folder/licenses"
cp "$app/haineria.exe" "$build/src/cli/haineria-cli.exe" resources/icon.ico \
  "$app/haineria-guide.html" "$folder/"
cp -r "$app/guide-images" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$folder/imageformats/"
# The toolkit's menus and dialogs (a field's context menu, the file dialog) in
# the language of the program's own texts; Qt finds them under the prefix.
cp /usr/share/qt6/translations/qtbase_ja.qm "$folder/translations/"
# Qt looks for its plugins and translations beside the program, not in the folder it was built for.
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$folder/qt.conf"

# Every DLL of Qt's folder that a program or plugin of the folder loads,
# and the ones those load in turn.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$folder"/*.exe "$folder"/*/*.dll)
while ((${#pending[@]} > 0)); do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r dll; do
    if [[ -f $qt/bin/$dll && ! -f $folder/$dll ]]; then
      cp "$qt/bin/$dll" "$folder/"
      pending+=("$folder/$dll")
    fi
  done < <(imports "$file")
done

cp LICENSE "$folder/LICENSE.txt"
cp -r "$qt/share/licenses/qtbase" "$qt/share/licenses/qtcharts" "$deps/share/licenses/libdeflate" \
  "$deps/share/licenses/re2" "$folder/licenses/"
mkdir -p "$folder/licenses/nlohmann-json" "$folder/licenses/gcc-runtime" \
  "$folder/licenses/mingw-w64" "$folder/licenses/qttranslations"
cp /usr/share/doc/nlohmann-json3-dev/copyright "$folder/licenses/nlohmann-json/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/gcc-runtime/"
cp /usr/share/doc/mingw-w64-common/copyright "$folder/licenses/mingw-w64/"
cp /usr/share/doc/qt6-translations-l10n/copyright "$folder/licenses/qttranslations/"

(cd "$out" && zip -qr "$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DFOLDER="$(cd "$folder" && pwd)" \
  -DOUTFILE="$(cd "$out" && pwd)/$name-setup.exe" packaging/windows/haineria.nsi
echo "package: $out/$name.zip, $out/$name-setup.exe"
