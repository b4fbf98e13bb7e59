#!/usr/bin/env bash
# Builds the game for web browsers with emscripten and writes a static site: build-web/site/
# (index.html, gasroom.js, gasroom.wasm and gasroom.data, the resources and fonts the game
# preloads; the web app manifest, its icons and the service worker that keeps the site for
# offline play) and gasroom-web.zip of it in the clone's root. Installs what is missing; builds the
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
# own texts, its questions, and all of GB2312 for a typed name.
# shellcheck source=scripts/shipped-files.sh
. "$root/scripts/shipped-files.sh"
fonts=$build/fonts
texts=$build/fonts-texts.txt
mkdir -p "$build"
faces=()
for file in "${!font_packages[@]}"; do
    faces+=("$(font_path "$file")")
done
grep -rlP '[^\x00-\x7F]' "$root/app" "$root/state" "$root/scenes" | sort | xargs cat >"$texts.new"
stamp=$( (cat "$texts.new" "$root/resources/QuestionLib.que" "$root/cmake/web/subset_fonts.py"
    printf '%s\n' "${faces[@]}") | sha256sum | cut -d' ' -f1)
if [ "$(cat "$fonts.stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$fonts"
    /usr/bin/python3 "$root/cmake/web/subset_fonts.py" "$fonts" --text "$texts.new" \
        --gbk-text "$root/resources/QuestionLib.que" "${faces[@]}" 2>"$build/fonts.log"
    echo "$stamp" >"$fonts.stamp"
fi
mv "$texts.new" "$texts"

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DGASROOM_TESTS=OFF -DGASROOM_WEB_FONTS="$fonts" \
    -DGASROOM_WEB_LEFT_OUT="$(IFS=';' && echo "${resources_left_out[*]}")" >/dev/null
nice -n 19 cmake --build "$build" -j"$(nproc)"

site=$build/site
rm -rf "$site"
mkdir -p "$site/licences"
cp "$root/proj.web/index.html" "$build"/gasroom.{js,wasm,data} "$site/"
cp "$root"/proj.web/{offline.js,phone.js,manifest.webmanifest,favicon.ico} "$site/"
cp -r "$root/proj.web/icons" "$site/"
font_licences "$site/licences"
library_licences "$cache/src" "$site/licences"
cp /usr/share/doc/emscripten/copyright "$site/licences/emscripten.txt"
# Last: the worker lists every other file of the site.
/usr/bin/python3 "$root/cmake/web/offline_site.py" "$root/proj.web/sw.js" "$site"

rm -f "$archive"
(cd "$build" && rm -rf gasroom-web && cp -r site gasroom-web && zip -qr9 "$archive" gasroom-web &&
    rm -rf gasroom-web)
echo "$site: $(du -sh "$site" | cut -f1); $archive: $(du -h "$archive" | cut -f1)"
