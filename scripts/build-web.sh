#!/usr/bin/env bash
# Builds the game for web browsers with emscripten and writes a static site: build-web/site/
# (index.html, gasroom.js, gasroom.wasm and gasroom.data, the resources and fonts the game
# preloads) and gasroom-web.zip of it in the clone's root. Installs what is missing; builds the
# libraries once, from Debian's source packages, into $GASROOM_WEB_CACHE (default
# ~/.cache/gasroom-web, outside the clone); then the engine and the game into $BUILD_DIR
# (default build-web/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${GASROOM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gasroom-web}
build=${BUILD_DIR:-$root/build-web}
archive=$root/gasroom-web.zip

"$root/scripts/install-deps.sh" emscripten binaryen python3-fonttools dpkg-dev zip
"$root/scripts/web-deps.sh" "$cache"
export NODE_PATH=/usr/share/nodejs
export GASROOM_WEB_PREFIX=$cache/prefix
export PKG_CONFIG_LIBDIR=$GASROOM_WEB_PREFIX/lib/pkgconfig PKG_CONFIG_PATH=

# The faces the Linux build's aliases pick, cut down to the characters the game can draw: its
# own texts, its questions, and all of GB2312 for a typed name.
declare -A font_packages=(
    [gkai00mp.ttf]=fonts-arphic-gkai00mp
    [wqy-microhei.ttc]=fonts-wqy-microhei
    [wqy-zenhei.ttc]=fonts-wqy-zenhei
    [SmileySans-Oblique.ttf]=fonts-smiley-sans
    [LiberationSans-Regular.ttf]=fonts-liberation2
)
fonts=$build/fonts
texts=$build/fonts-texts.txt
mkdir -p "$build"
faces=()
for file in "${!font_packages[@]}"; do
    path=$(dpkg -L "${font_packages[$file]}" | grep "/$file\$" | head -n 1)
    if [ -z "$path" ]; then
        echo "the package ${font_packages[$file]} has no $file" >&2
        exit 1
    fi
    faces+=("$path")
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
    -DCMAKE_BUILD_TYPE=Release -DGASROOM_TESTS=OFF -DGASROOM_WEB_FONTS="$fonts" >/dev/null
nice -n 19 cmake --build "$build" -j"$(nproc)"

site=$build/site
rm -rf "$site"
mkdir -p "$site/licences"
cp "$root/proj.web/index.html" "$build"/gasroom.{js,wasm,data} "$site/"
for file in "${!font_packages[@]}"; do
    package=${font_packages[$file]}
    cp "/usr/share/doc/$package/copyright" "$site/licences/$package.txt"
done
for package in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype zlib tinyxml2; do
    tree=$(find "$cache/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    cp "$tree/debian/copyright" "$site/licences/$package.txt"
done
cp /usr/share/doc/emscripten/copyright "$site/licences/emscripten.txt"

rm -f "$archive"
(cd "$build" && rm -rf gasroom-web && cp -r site gasroom-web && zip -qr9 "$archive" gasroom-web &&
    rm -rf gasroom-web)
echo "$site: $(du -sh "$site" | cut -f1); $archive: $(du -h "$archive" | cut -f1)"
