#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows with MinGW-w64 and packs gasroom-windows-x64.zip in the
# clone's root. Installs what is missing; builds the libraries once, from Debian's source
# packages, into $GASROOM_WINDOWS_CACHE (default ~/.cache/gasroom-windows, outside the clone);
# then the engine, the game and the driver into $WINDOWS_BUILD_DIR (default build-windows/).
# The archive holds one folder, gasroom/: gasroom.exe and gasroom-driver.exe (static: no DLL),
# resources/, fonts/ with the faces the game falls back on and their licences, licences/ of the
# libraries linked in, and README.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${GASROOM_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gasroom-windows}
build=${WINDOWS_BUILD_DIR:-$root/build-windows}
archive=$root/gasroom-windows-x64.zip

"$root/scripts/install-deps.sh" windows
"$root/scripts/windows-deps.sh" "$cache"

export GASROOM_WINDOWS_PREFIX=$cache/prefix
export PKG_CONFIG_LIBDIR=$GASROOM_WINDOWS_PREFIX/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DGASROOM_TESTS=OFF >/dev/null
nice -n 19 cmake --build "$build" -j"$(nproc)"

stage=$build/package
folder=$stage/gasroom
rm -rf "$stage"
mkdir -p "$folder/fonts/licences" "$folder/licences"
for exe in gasroom gasroom-driver; do
    x86_64-w64-mingw32-strip -o "$folder/$exe.exe" "$build/$exe.exe"
done
# shellcheck source=scripts/shipped-files.sh
. "$root/scripts/shipped-files.sh"
cp -r "$root/resources" "$folder/resources"
rm -f "${resources_left_out[@]/#/$folder/resources/}"
cp "$root/proj.win32/README.txt" "$folder/README.txt"
cp "$root/assets/questions/template.csv" "$folder/template.csv"

# The faces the Linux build's aliases pick, for the names Windows has no font of its own for,
# and the licences of everything linked into the programs.
for file in "${!font_packages[@]}"; do
    cp "$(font_path "$file")" "$folder/fonts/$file"
done
font_licences "$folder/fonts/licences"
library_licences "$cache/src" "$folder/licences"
cp /usr/share/doc/mingw-w64-common/copyright "$folder/licences/mingw-w64-runtime.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licences/gcc-runtime.txt"

rm -f "$archive"
(cd "$stage" && zip -qr9 "$archive" gasroom)
echo "$archive: $(du -h "$archive" | cut -f1)"
