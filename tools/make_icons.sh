#!/usr/bin/env bash
# Writes the program's PNG icons in data/icons/ with Inkscape: 16, 22 and 32 px
# from the SVGs drawn for those sizes (data/icons/vezla-N.svg), the larger ones
# from the scalable icon data/vezla.svg. The PNGs are committed; run this after
# changing a drawing and look at the results enlarged.
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 22 32 48 64 128 256; do
  source=data/icons/vezla-$size.svg
  [ -e "$source" ] || source=data/vezla.svg
  inkscape "$source" --export-type=png --export-width=$size --export-height=$size \
    --export-png-color-mode=RGBA_8 --export-filename="data/icons/vezla-$size.png" 2>/dev/null
done
ls -l data/icons/*.png
