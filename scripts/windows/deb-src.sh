#!/usr/bin/env bash
# Makes Debian's source packages available to apt-get source: adds a deb-src
# entry for each Debian archive and suite of this release that the machine
# already takes binary packages from, unless one is there. Idempotent; run as
# root. Prints nothing when there was nothing to do.
set -euo pipefail

list=/etc/apt/sources.list.d/haineria-deb-src.sources
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")

# "URI<TAB>suite<TAB>components<TAB>signed-by" of every enabled binary entry,
# from one-line lists and deb822 files alike.
binary_entries() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    awk '$1 == "deb" {
      i = 2
      signed = ""
      if ($2 ~ /^\[/) {
        while (i <= NF) { if ($i ~ /signed-by=/) { s = $i; sub(/.*signed-by=/, "", s); sub(/\].*/, "", s); signed = s }
                          if ($i ~ /\]$/) { i++; break } i++ }
      }
      uri = $i; suite = $(i + 1); comps = ""
      for (j = i + 2; j <= NF; j++) comps = comps (comps == "" ? "" : " ") $j
      print uri "\t" suite "\t" comps "\t" signed
    }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file && $file != "$list" ]] || continue
    # Stanzas are separated by empty lines; fields may be in any order.
    awk 'function flush() {
           if (types ~ /(^| )deb( |$)/ && enabled != "no")
             for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
               print uris[u] "\t" suites[s] "\t" comps "\t" signed
           types = ""; enabled = ""; comps = ""; signed = ""; nu = 0; ns = 0
         }
         /^[[:space:]]*#/ { next }
         /^[[:space:]]*$/ { flush(); next }
         { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "") }
         key == "types" { types = $0 }
         key == "enabled" { enabled = tolower($0) }
         key == "uris" { nu = split($0, uris, " ") }
         key == "suites" { ns = split($0, suites, " ") }
         key == "components" { comps = $0 }
         key == "signed-by" { signed = $0 }
         END { flush() }' "$file"
  done
}

# Only the release's own suites (bookworm, bookworm-updates, bookworm-security):
# other archives the machine may list hold no Debian sources.
wanted=$(binary_entries | awk -F'\t' -v c="$codename" '$2 == c || index($2, c "-") == 1' | sort -u)
if [[ -z $wanted ]]; then
  echo "deb-src: no Debian archive for $codename found in the apt sources" >&2
  exit 1
fi

content=$(while IFS=$'\t' read -r uri suite comps signed; do
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$comps"
  [[ -n $signed ]] && printf 'Signed-By: %s\n' "$signed"
  printf '\n'
done <<<"$wanted")

if [[ -f $list && "$(cat "$list")" == "$content" ]]; then
  exit 0
fi
echo "deb-src: adding $list"
printf '%s\n' "$content" >"$list"
apt-get update -qq
