#!/bin/sh
# Regenerates every raster picture in app/resources from its SVG source:
#   src/logo.svg, src/about.svg  -> logo.png, about.png (80 x 80, drawn through a JPEG at
#                                   quality 92, as the pictures were always shown) and their
#                                   160 x 160 @2x copies for high-DPI screens
#   orvenna.svg                  -> icons/orvenna-{32,48,64,128,192,256,512}.png (192 and
#                                   512 for the page installed as an app)
#   src/orvenna-24.svg           -> icons/orvenna-{22,24}.png
#   src/orvenna-16.svg           -> icons/orvenna-16.png
#   glyph_*.svg                  -> glyph_*.png (65 x 65) and glyph_*@2x.png (130 x 130)
# The window's raster art is all PNG; the build decodes the files the window shows into the
# program (app/tools/EmbedPictures.cpp), so a start never decodes a picture. Each glyph size
# has a file of its own, so that a normal screen draws the 65-pixel art as it is.
#
# SVG is drawn by librsvg: rsvg-convert (Debian package librsvg2-bin) when it is installed,
# otherwise gdk-pixbuf-thumbnailer (libgdk-pixbuf2.0-bin), whose SVG loader is librsvg too.
# ImageMagick's own SVG renderer (MSVG, which `convert file.svg` falls back to when it has
# no librsvg) is not used: it paints gradients inside transformed groups black. ImageMagick
# only turns the rendered PNGs into the final JPEG and PNG files.
#
# Usage: sh app/resources/src/render.sh   (from anywhere)
set -eu

src_dir=$(cd "$(dirname "$0")" && pwd)
res_dir=$(dirname "$src_dir")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

if command -v rsvg-convert >/dev/null 2>&1; then
    render() { rsvg-convert -w "$2" -h "$2" -o "$3" "$1"; }
elif command -v gdk-pixbuf-thumbnailer >/dev/null 2>&1; then
    # -s sets the larger side; every source here is square.
    render() { gdk-pixbuf-thumbnailer -s "$2" "$1" "$3"; }
else
    echo "render.sh: needs rsvg-convert (librsvg2-bin) or gdk-pixbuf-thumbnailer" >&2
    exit 1
fi
command -v convert >/dev/null 2>&1 || {
    echo "render.sh: needs ImageMagick's convert" >&2
    exit 1
}

# No time stamps or profiles, so that a re-run writes the same bytes.
png_out() { convert "$1" -strip -define png:exclude-chunks=date,time "PNG32:$2"; }

# JPEG has no transparency: flatten on white. 4:4:4 sampling keeps the thin coloured
# edges of an 80 px picture from bleeding.
jpeg_out() { convert "$1" -background white -flatten -strip -sampling-factor 1x1 -quality 92 "$2"; }

for name in logo about; do
    render "$src_dir/$name.svg" 80 "$work/$name.png"
    jpeg_out "$work/$name.png" "$work/$name.jpg"
    png_out "$work/$name.jpg" "$res_dir/$name.png"
    render "$src_dir/$name.svg" 160 "$work/$name@2x.png"
    jpeg_out "$work/$name@2x.png" "$work/$name@2x.jpg"
    png_out "$work/$name@2x.jpg" "$res_dir/$name@2x.png"
done

mkdir -p "$res_dir/icons"
for size in 16 22 24 32 48 64 128 192 256 512; do
    case $size in
    16) svg=$src_dir/orvenna-16.svg ;;
    22 | 24) svg=$src_dir/orvenna-24.svg ;;
    *) svg=$res_dir/orvenna.svg ;;
    esac
    render "$svg" "$size" "$work/icon-$size.png"
    png_out "$work/icon-$size.png" "$res_dir/icons/orvenna-$size.png"
done
for glyph in run check save; do
    render "$res_dir/glyph_$glyph.svg" 65 "$work/glyph-$glyph.png"
    png_out "$work/glyph-$glyph.png" "$res_dir/glyph_$glyph.png"
    render "$res_dir/glyph_$glyph.svg" 130 "$work/glyph-$glyph@2x.png"
    png_out "$work/glyph-$glyph@2x.png" "$res_dir/glyph_$glyph@2x.png"
done

echo "render.sh: wrote logo.png, about.png, the glyphs and the icons in $res_dir"
