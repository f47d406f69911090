#!/usr/bin/env bash
# Draws icon.ico: a mahjong tile, its green back showing below and to the
# right, with a rising three-bar chart on its face in the tiles' red, blue and
# green. Each size is drawn on its own pixel grid (not scaled down from the
# largest), with bars and gaps of whole pixels, so that small sizes stay sharp.
# Each size is also kept as a PNG in hicolor/ beside the icon, for the Linux
# desktop's icon theme. Needs ImageMagick.
#
#   resources/draw-icon.sh [OUTPUT]    (default: icon.ico next to this script)
set -euo pipefail

output=${1:-"$(dirname "$0")/icon.ico"}
sizes=(16 24 32 48 64 256)
work=$(dirname "$output")/hicolor
mkdir -p "$work"

# The design is laid out on a 256-unit square: u N gives N units in whole
# pixels of the size being drawn.
u() { echo $((($1 * size + 128) / 256)); }
at_least() { (($2 > $1)) && echo "$2" || echo "$1"; }

# One size as drawing commands. Rectangle corners are inclusive pixels.
draw() {
  local radius border bar gap line overhang base x
  radius=$(u 22)
  border=$(at_least 1 "$(u 5)")
  bar=$(at_least 2 "$(u 30)")
  gap=$(at_least 1 "$(u 8)")
  line=$(at_least 1 "$(u 6)")
  overhang=$(u 6)  # of the base line past the bars; none at 16 px
  base=$(u 194)
  # The chart is centred on the face (units 40 to 196).
  x=$((($(u 40) + $(u 196) + 1) / 2 - (3 * bar + 2 * gap) / 2))
  cat <<MVG
stroke none fill #1F7A4D
roundrectangle $(u 62),$(u 24) $(u 214),$(u 246) $radius,$radius
stroke #BFAF8A stroke-width $border fill #FFFBF0
roundrectangle $(u 40),$(u 8) $(u 196),$(u 230) $radius,$radius
stroke none fill #D2352B
rectangle $x,$(u 144) $((x + bar - 1)),$((base - 1))
fill #2A5DB0
rectangle $((x + bar + gap)),$(u 104) $((x + 2 * bar + gap - 1)),$((base - 1))
fill #1F7A4D
rectangle $((x + 2 * (bar + gap))),$(u 56) $((x + 3 * bar + 2 * gap - 1)),$((base - 1))
fill #3A3A3A
rectangle $((x - overhang)),$base $((x + 3 * bar + 2 * gap + overhang - 1)),$((base + line - 1))
MVG
}

pictures=()
for size in "${sizes[@]}"; do
  convert -size "${size}x${size}" xc:none -draw "$(draw)" "PNG32:$work/$size.png"
  pictures+=("$work/$size.png")
done
convert "${pictures[@]}" "$output"
echo "wrote $output and $work/SIZE.png (${sizes[*]} px)"
