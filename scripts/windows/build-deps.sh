#!/usr/bin/env bash
# Builds the libraries that haineria's Windows build links, from Debian's own
# sources, into PREFIX: Qt in PREFIX/qt (scripts/windows/build-qt.sh),
# libdeflate and RE2 from their Debian source packages
# (apt-get source), GoogleTest from the sources that Debian's googletest
# package ships in /usr/src/googletest, nlohmann-json's headers as Debian's
# nlohmann-json3-dev installs them. Those four static, Release, only the
# libraries: no programs, tests, benchmarks or gmock (RE2's Unicode tables are made
# from Debian's unicode-data, as Debian's own build makes them). A library is built again only when
# its Debian version, this script or the toolchain file changes.
#
#   scripts/windows/build-deps.sh PREFIX
set -euo pipefail

prefix=${1:?usage: build-deps.sh PREFIX}
repo=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
triplet=x86_64-w64-mingw32
jobs=$(nproc)
sources=$prefix/.sources
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$sources"

recipe=$(cat "$0" "$repo/scripts/windows/debian-sources.sh" "$toolchain" | sha256sum | cut -c1-16)

. "$repo/scripts/windows/debian-sources.sh"

# Debian's copyright file of a library that programs carry inside: the terms
# under which they pass it on.
install_copyright() { # LIBRARY SOURCE
  install -Dm644 "$2/debian/copyright" "$prefix/share/licenses/$1/copyright"
}

cmake_library() {
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DHAINERIA_WIN64_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$build" -j "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
}

build_libdeflate() {
  local version source
  version=$(required_source_version libdeflate)
  is_current libdeflate "$version" && return
  echo "build-deps: libdeflate $version"
  source=$(unpack_source libdeflate "$version")
  # Its Makefile knows mingw; only the static library is wanted.
  make -C "$source" -j "$jobs" CC=$triplet-gcc-posix AR=$triplet-ar CFLAGS=-O2 \
    libdeflatestatic.lib >/dev/null
  install -m644 "$source/libdeflatestatic.lib" "$prefix/lib/libdeflate.a"
  install -m644 "$source/libdeflate.h" "$prefix/include/"
  install_copyright libdeflate "$source"
  printf 'prefix=%s\nName: libdeflate\nDescription: gzip and DEFLATE\nVersion: %s\nCflags: -I${prefix}/include\nLibs: -L${prefix}/lib -ldeflate\n' \
    "$prefix" "${version%%-*}" >"$prefix/lib/pkgconfig/libdeflate.pc"
  rm -rf "$sources/libdeflate"
  mark_built libdeflate "$version"
}

build_re2() {
  local version source
  version=$(required_source_version re2)
  is_current re2 "$version" && return
  echo "build-deps: re2 $version"
  source=$(unpack_source re2 "$version")
  # Debian's source leaves out the generated Unicode tables; Debian's build
  # makes them from the unicode-data package, and so does this one.
  PATH=/usr/bin:$PATH make -C "$source" REBUILD_TABLES=1 re2/perl_groups.cc \
    re2/unicode_casefold.cc re2/unicode_groups.cc >/dev/null
  cmake_library "$source" "$sources/re2-build" -DRE2_BUILD_TESTING=OFF
  install_copyright re2 "$source"
  printf 'prefix=%s\nName: re2\nDescription: regular expressions\nVersion: %s\nCflags: -I${prefix}/include\nLibs: -L${prefix}/lib -lre2\n' \
    "$prefix" "${version%%+*}" >"$prefix/lib/pkgconfig/re2.pc"
  rm -rf "$sources/re2" "$sources/re2-build"
  mark_built re2 "$version"
}

build_googletest() {
  local version
  version=$(dpkg-query -W -f='${Version}' googletest)
  is_current googletest "$version" && return
  echo "build-deps: googletest $version"
  cmake_library /usr/src/googletest "$sources/googletest-build" -DBUILD_GMOCK=OFF \
    -Dgtest_build_tests=OFF -Dgtest_build_samples=OFF
  rm -rf "$sources/googletest-build"
  mark_built googletest "$version"
}

# nlohmann-json is headers and a CMake package that finds them relative to
# itself: Debian's own files, copied under PREFIX, serve the Windows build.
build_nlohmann_json() {
  local version
  version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
  is_current nlohmann-json "$version" && return
  echo "build-deps: nlohmann-json $version"
  rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  mark_built nlohmann-json "$version"
}

build_libdeflate
build_re2
build_googletest
build_nlohmann_json
"$repo/scripts/windows/build-qt.sh" "$prefix/qt"
