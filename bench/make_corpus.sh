#!/usr/bin/env bash
# Makes the benchmark's log folders, once: each folder is kept and reused
# until its recipe changes.
#
#   generated-10000, generated-50000  games of haineria-loggen (seed 1), flat, with the
#                                     client's file names; the first 10,000 games of the
#                                     larger folder are those of the smaller one
#   REAL_CORPUS                       the real logs of REAL_LOGS, copied under distinct
#                                     names until there are 10,000 files (only when
#                                     REAL_LOGS exists); these never go inside the
#                                     repository, so the folder must lie outside it
#
# usage: bench/make_corpus.sh --loggen PATH [--corpus DIR] [--real-logs DIR]
#                             [--real-corpus DIR]
set -euo pipefail
export LC_ALL=C

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
corpus="$repo/bench/corpus"
real_logs="$repo/../shared/real-logs"
real_corpus="${XDG_CACHE_HOME:-$HOME/.cache}/haineria-bench/real-10000"
loggen=""

usage() {
  echo "usage: bench/make_corpus.sh --loggen PATH [--corpus DIR] [--real-logs DIR]" \
    "[--real-corpus DIR]" >&2
  exit 2
}
while (($# > 0)); do
  case "$1" in
    --loggen) loggen=${2:?}; shift 2 ;;
    --corpus) corpus=${2:?}; shift 2 ;;
    --real-logs) real_logs=${2:?}; shift 2 ;;
    --real-corpus) real_corpus=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
[[ -n "$loggen" && -x "$loggen" ]] || usage

GAMES_SEED=1
REAL_COPIES_TOTAL=10000
# A folder holds this file (the walk passes over names that begin with ".")
# once it is complete; its text is the recipe the folder was made with.
RECIPE_FILE=".corpus-recipe"

mkdir -p "$corpus"

# True when `folder` is complete and was made with `recipe`.
is_current() {
  local folder=$1 recipe=$2
  [[ -f "$folder/$RECIPE_FILE" && "$(cat "$folder/$RECIPE_FILE")" == "$recipe" ]]
}

# Fills a fresh temporary folder beside `folder` with `make_files PARTIAL`, then
# moves it into place, so an interrupted run never leaves a folder that looks complete.
build_folder() {
  local folder=$1 recipe=$2 make_files=$3
  local partial
  partial="$(dirname -- "$folder")/.$(basename -- "$folder").partial"
  if is_current "$folder" "$recipe"; then
    echo "corpus: $folder is ready"
    return
  fi
  check_replaceable "$folder"
  echo "corpus: making $folder"
  rm -rf -- "$partial"
  mkdir -p "$partial"
  "$make_files" "$partial"
  printf '%s' "$recipe" >"$partial/$RECIPE_FILE"
  rm -rf -- "$folder"
  mv -- "$partial" "$folder"
}

# Only a folder that this script made, or an empty one, is ever replaced.
check_replaceable() {
  local folder=$1
  if [[ -e "$folder" && ! -f "$folder/$RECIPE_FILE" && -n "$(ls -A -- "$folder")" ]]; then
    echo "corpus: $folder holds files that this script did not make; leaving it alone" >&2
    exit 1
  fi
}

generate_10000() { "$loggen" --games 10000 --seed "$GAMES_SEED" --out "$1" >/dev/null; }
generate_50000() { "$loggen" --games 50000 --seed "$GAMES_SEED" --out "$1" >/dev/null; }

# Copy k of "NAME&tw=N.mjlog" is "NAME-kKKK&tw=N.mjlog": the date at the front,
# and with it the newest-first order, stays; the seat stays.
copy_real_logs() {
  local out=$1 copied=0 copy=0 source name stem tail
  local sources=()
  for source in "$real_logs"/*; do
    if [[ -f "$source" && "${source,,}" == *.mjlog ]]; then sources+=("$source"); fi
  done
  while ((copied < REAL_COPIES_TOTAL)); do
    for source in "${sources[@]}"; do
      ((copied < REAL_COPIES_TOTAL)) || break
      name=$(basename -- "$source")
      if [[ "$name" == *"&tw="* ]]; then
        stem=${name%%&tw=*}
        tail=${name#"$stem"}
      else
        stem=${name%.*}
        tail=.${name##*.}
      fi
      cp -- "$source" "$out/$stem-k$(printf '%03d' "$copy")$tail"
      ((++copied))
    done
    ((++copy))
  done
}

build_folder "$corpus/generated-10000" "loggen --games 10000 --seed $GAMES_SEED" generate_10000
build_folder "$corpus/generated-50000" "loggen --games 50000 --seed $GAMES_SEED" generate_50000

if [[ ! -d "$real_logs" ]]; then
  echo "corpus: no real logs at $real_logs; the real corpus is left out"
  exit 0
fi
mkdir -p "$(dirname -- "$real_corpus")"
real_corpus="$(cd "$(dirname -- "$real_corpus")" && pwd -P)/$(basename -- "$real_corpus")"
if [[ "$real_corpus/" == "$(cd "$repo" && pwd -P)/"* ]]; then
  echo "corpus: the real corpus must lie outside the repository, not in $real_corpus" >&2
  exit 2
fi
real_count=$(find "$real_logs" -maxdepth 1 -type f -iname '*.mjlog' | wc -l)
if ((real_count > 0)); then
  build_folder "$real_corpus" "copies of $real_count real logs up to $REAL_COPIES_TOTAL files" \
    copy_real_logs
fi
