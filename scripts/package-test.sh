#!/usr/bin/env bash
# Builds the Linux package from an already built BUILD folder (default build)
# and checks it as a user would get it:
#
# - `cmake --install` into a clean prefix puts every file in its place;
# - the installed desktop entry and AppStream metadata are valid;
# - CPack's .deb depends on Debian's runtime packages, which apt can resolve;
# - unpacked into a clean root, its haineria-cli prints its version and the
#   same report as the build's own over generated game logs, both of its
#   programs find every library they link, and the user guide that the main
#   window's link opens is there with every picture it shows.
#
#   scripts/package-test.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() { # DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@" >"$work/check.out" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $description" >&2
    tail -20 "$work/check.out" >&2
  fi
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=(
  bin/haineria bin/haineria-cli share/haineria/icon.ico share/haineria/haineria-guide.html
  share/man/man1/haineria-cli.1
  share/applications/org.example.haineria.desktop share/metainfo/org.example.haineria.metainfo.xml
  share/icons/hicolor/16x16/apps/haineria.png share/icons/hicolor/256x256/apps/haineria.png
)
for file in "${installed[@]}"; do
  check "cmake --install puts $file in place" test -s "$prefix/$file"
done
check "the installed AppStream metadata is valid" \
  appstreamcli validate --no-net "$prefix/share/metainfo/org.example.haineria.metainfo.xml"
check "the installed desktop entry is valid" \
  desktop-file-validate "$prefix/share/applications/org.example.haineria.desktop"
check "the manual page renders" man --warnings -l "$prefix/share/man/man1/haineria-cli.1"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(find "$work/deb" -maxdepth 1 -name '*.deb' | head -n 1)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package-test: $(basename "$deb"), Depends: $depends"
for package in libdeflate0 libre2-9 libqt6widgets6; do
  check "the package depends on $package" grep -q "\b$package\b" <<<"$depends"
done
check "apt can install the package with its dependencies" apt-get install -s -qq "$deb"

root=$work/root
dpkg-deb -x "$deb" "$root"
for program in haineria haineria-cli; do
  check "$program finds every library" bash -c "! ldd '$root/usr/bin/$program' | grep -q 'not found'"
done
# The program looks for the guide in ../share/haineria from its own folder.
guide=$root/usr/share/haineria/haineria-guide.html
check "the package holds the user guide" test -s "$guide"
check "the package holds every picture of the guide" bash -c "
  pictures=\$(grep -o '<img [^>]*src=\"[^\"]*\"' '$guide' | sed 's/.*src=\"//; s/\"\$//')
  [[ -n \$pictures ]] && for picture in \$pictures; do test -s '$root/usr/share/haineria/'\$picture || exit 1; done"
check "the installed haineria-cli prints its version" \
  bash -c "'$root/usr/bin/haineria-cli' --version | grep -q '^haineria-cli '"

"$build/tools/loggen/haineria-loggen" --out "$work/logs" --games 120 --seed 5 >/dev/null
for method in overall hands; do
  "$build/src/cli/haineria-cli" --method "$method" --format json \
    --error-log "$work/build.log" "$work/logs" >"$work/expected.json"
  check "the installed haineria-cli reports ($method) as the build's does" \
    bash -c "cd '$work' && '$root/usr/bin/haineria-cli' --method $method --format json logs \
      | cmp - expected.json"
done

echo "package-test: $passed passed, $failed failed"
((failed == 0))
