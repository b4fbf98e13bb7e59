#!/usr/bin/env bash
# Builds the game for web browsers with emscripten and writes a static site: build-web/site/
# (index.html, gasroom.js, gasroom.wasm, gasroom.data with the fonts and what the title needs of
# resources/, gasroom-rest.data and its index gasroom-rest.json with the rest, which the game
# fetches in the background; the web app manifest, its icons and the service worker that keeps
# the site for offline play; a brotli and a gzip copy beside each file) and
# gasroom-web.zip of it in the clone's root. Installs what is missing; builds the
# libraries once, from Debian's source packages, into $GASROOM_WEB_CACHE (default
# ~/.cache/gasroom-web, outside the clone); then the engine and the game into $WEB_BUILD_DIR
# (default build-web/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${GASROOM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gasroom-web}
build=${WEB_BUILD_DIR:-$root/build-web}
archive=$root/gasroom-web.zip

"$root/scripts/install-deps.sh" web
"$root/scripts/web-deps.sh" "$cache"
export NODE_PATH=/usr/share/nodejs
export GASROOM_WEB_PREFIX=$cache/prefix
export PKG_CONFIG_LIBDIR=$GASROOM_WEB_PREFIX/lib/pkgconfig PKG_CONFIG_PATH=

# The faces the Linux build's aliases pick, cut down to the characters the game can draw: its
# own texts and its questions, and in the name field's face (黑体, WenQuanYi Micro Hei in the
# font table) all of GB2312 for a typed name.
# shellcheck source=scripts/shipped-files.sh
. "$root/scripts/shipped-files.sh"
fonts=$build/fonts
texts=$build/fonts-texts.txt
typed=wqy-microhei.ttc
mkdir -p "$build"
faces=()
for file in "${!font_packages[@]}"; do
    faces+=("$(font_path "$file")")
done
grep -rlP '[^\x00-\x7F]' "$root/app" "$root/state" "$root/scenes" | sort | xargs cat >"$texts.new"
stamp=$( (cat "$texts.new" "$root/resources/QuestionLib.que" "$root/cmake/web/subset_fonts.py"
    printf '%s\n' "${faces[@]}" "$typed") | sha256sum | cut -d' ' -f1)
if [ "$(cat "$fonts.stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$fonts"
    /usr/bin/python3 "$root/cmake/web/subset_fonts.py" "$fonts" --text "$texts.new" \
        --gbk-text "$root/resources/QuestionLib.que" --typed "$typed" "${faces[@]}" \
        2>"$build/fonts.log"
    echo "$stamp" >"$fonts.stamp"
fi
mv "$texts.new" "$texts"

# The files in two parts: the title's, which the page preloads, and the rest, which the game
# fetches in the background (cmake/web/pack_resources.py says how).
packages=$build/packages
stamp=$( (cd "$root" && find resources proj.web/title-files.txt cmake/web/pack_resources.py \
    "$fonts" -type f -print0 | sort -z | xargs -0 sha256sum) | sha256sum | cut -d' ' -f1)
if [ "$(cat "$packages.stamp" 2>/dev/null)" != "$stamp" ]; then
    /usr/bin/python3 "$root/cmake/web/pack_resources.py" "$packages" --resources "$root/resources" \
        --fonts "$fonts" --title-files "$root/proj.web/title-files.txt" \
        --left-out "${resources_left_out[@]}"
    echo "$stamp" >"$packages.stamp"
fi

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DGASROOM_TESTS=OFF -DGASROOM_WEB_PRELOAD="$packages/title" \
    -DGASROOM_WEB_PRELOAD_STAMP="$packages.stamp" >/dev/null
nice -n 19 cmake --build "$build" -j"$(nproc)"

site=$build/site
rm -rf "$site"
mkdir -p "$site/licences"
cp "$root/proj.web/index.html" "$build"/gasroom.{js,wasm,data} "$packages"/site/* "$site/"
cp "$root"/proj.web/{offline.js,phone.js,manifest.webmanifest,favicon.ico} "$site/"
cp -r "$root/proj.web/icons" "$site/"
font_licences "$site/licences"
library_licences "$cache/src" "$site/licences"
cp /usr/share/doc/emscripten/copyright "$site/licences/emscripten.txt"
# The worker lists every file of the site but itself, before the compressed copies.
/usr/bin/python3 "$root/cmake/web/offline_site.py" "$root/proj.web/sw.js" "$site"
# Copies compressed ahead for hosts that serve them (README.md says how): no compressing on
# every request, and brotli's best level, which is too slow to run on the fly.
find "$site" -type f -print0 | xargs -0 -P"$(nproc)" -n 4 brotli -q 11 -k -f
find "$site" -type f ! -name '*.br' -print0 | xargs -0 -P"$(nproc)" -n 4 gzip -9 -n -k -f

rm -f "$archive"
(cd "$build" && rm -rf gasroom-web && cp -r site gasroom-web && zip -qr9 "$archive" gasroom-web &&
    rm -rf gasroom-web)
echo "$site: $(du -sh "$site" | cut -f1); $archive: $(du -h "$archive" | cut -f1)"
