#!/usr/bin/env bash
# Renders the PNG sizes of the icon from tabulo.svg, its one source. Run after changing the
# SVG and commit the PNGs with it; the build only copies them. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" tabulo.svg -o "png/tabulo-$size.png"
done
