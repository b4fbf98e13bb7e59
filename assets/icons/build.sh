#!/usr/bin/env bash
# Builds the desktop icon, proj.linux/icons/gasroom-SIZE.png, and the browser page's icons,
# proj.web/icons/gasroom-SIZE.png and proj.web/favicon.ico, from the title picture: the
# stopwatch under the game's name, over the cell wall, drawn afresh at every size.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
title=$root/assets/pictures/svg/title.svg
out=$root/proj.linux/icons
web=$root/proj.web

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The same drawing, looked at through a square around the stopwatch. The picture's filters
# reach outside their elements, so the view is cut from the whole drawing rather than copied
# from its parts.
sed '1s/viewBox="0 0 480 640"/viewBox="210 179 60 60"/; 1s/width="480" height="640"/width="60" height="60"/' \
    "$title" >"$tmp/icon.svg"
grep -q 'viewBox="210 179 60 60"' "$tmp/icon.svg"

mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$out/gasroom-$size.png" "$tmp/icon.svg"
done

# The page's: the sizes an installed web app's manifest names, and a favicon of PNG pictures.
mkdir -p "$web/icons"
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" -o "$web/icons/gasroom-$size.png" "$tmp/icon.svg"
done
for size in 16 32 48; do
    rsvg-convert -w "$size" -h "$size" -o "$tmp/favicon-$size.png" "$tmp/icon.svg"
done
python3 "$here/ico.py" "$web/favicon.ico" "$tmp"/favicon-{16,32,48}.png
