# Sourced by the scripts that build Windows libraries from Debian's source
# packages. The caller sets `prefix` (where the libraries go), `sources`
# (where sources are unpacked) and `recipe` (a digest of what decides how they
# are built): a library is built again only when its Debian version or the
# recipe changes.

# "VERSION RECIPE" of what is installed for a library, and whether it is current.
stamp_of() { echo "$prefix/.built-$1"; }
is_current() { [[ -f $(stamp_of "$1") && "$(cat "$(stamp_of "$1")")" == "$2 $recipe" ]]; }
mark_built() { echo "$2 $recipe" >"$(stamp_of "$1")"; }

# The version that apt-get source would fetch, without fetching it.
source_version() {
  apt-get source --print-uris -qq "$1" | sed -n "s/^'[^']*' $1_\([^ ]*\)\.dsc .*/\1/p" | head -n 1
}

# Unpacks the Debian source package with Debian's patches applied; prints its
# folder, or fails when the package cannot be fetched.
unpack_source() {
  local package=$1 version=$2 work=$sources/$1
  rm -rf "$work"
  mkdir -p "$work"
  # The download runs as root: apt's sandbox user could not write here.
  # dpkg-source's warnings are shown only when the unpacking fails.
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root "$package=$version" \
    >/dev/null 2>"$work.log") || {
    cat "$work.log" >&2
    return 1
  }
  rm -f "$work.log"
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# The Debian version of a source package, or a failure naming it.
required_source_version() {
  local version
  version=$(source_version "$1")
  [[ -n $version ]] || { echo "build-deps: no source package $1" >&2; return 1; }
  echo "$version"
}
