#!/usr/bin/env bash
# Renders resources/icons/quillet.svg into the PNG sizes that are installed and built into
# the program. Run after changing the SVG (needs rsvg-convert: apt-get install librsvg2-bin);
# the PNGs are kept in the tree so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
id=io.github.quillet.Quillet
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" quillet.svg -o "hicolor/${size}x${size}/$id.png"
done
