#!/usr/bin/env bash
# Builds the libraries of the browser version with emscripten, from Debian's source packages of the
# machine's own release: static WebAssembly libraries installed into CACHE/prefix. Each library is
# built once; its stamp in the prefix names the source version.
# Usage: web-deps.sh CACHE
# As on Windows, only what the game needs is switched on: PNG images (stb_image), WAV, OGG
# (stb_vorbis) and MP3 (dr_mp3) sound, TrueType text through FreeType with zlib.
# SDL2's own configure runs some three hundred checks, each linking a test program through emcc;
# cmake/web/ keeps their answers for the release's SDL2, so a fresh machine skips them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:?usage: web-deps.sh CACHE}
prefix=$cache/prefix
sources=$cache/src
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
jobs=$(nproc)
platform="the browser"
build_name=build-web
# The toolchain looks in its own sysroot only; the libraries built here are found in the prefix.
cross_cmake_args=(-DCMAKE_FIND_ROOT_PATH="$prefix")
# emcc's optimiser finds its JavaScript modules through Debian's node path.
export NODE_PATH=/usr/share/nodejs
# Nothing of the host's may leak into the WebAssembly builds.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=

mkdir -p "$prefix" "$sources"
# shellcheck source=scripts/cross-libraries.sh
. "$root/scripts/cross-libraries.sh"

ensure_sources_known

sdl2_version() {
    local version
    version=$(basename "$(fetch libsdl2)")
    version=${version#libsdl2-}
    echo "${version%%+*}"
}

# The answers of SDL2's configure checks for this SDL2 version, when the repository has them.
sdl2_checks() {
    local file
    file=$root/cmake/web/sdl2-$(sdl2_version)-checks.cmake
    [ -f "$file" ] && echo "-C$file"
    return 0
}

# After a configure without them: the checks' answers from SDL2's CMake cache, ready to be kept
# in cmake/web/ (results of check_* are internal entries without a path in them).
save_sdl2_checks() {
    local version file dir
    version=$(sdl2_version)
    file=$cache/sdl2-$version-checks.cmake
    [ -f "$root/cmake/web/sdl2-$version-checks.cmake" ] && return
    dir=$(fetch libsdl2)
    {
        echo "# SDL2 $version's configure checks as emscripten answers them (scripts/web-deps.sh)."
        grep -E '^[A-Za-z][A-Za-z0-9_]*:INTERNAL=' "$dir/$build_name/CMakeCache.txt" |
            grep -Ev '^(CMAKE_|FIND_PACKAGE_MESSAGE_|PKG_CONFIG)' | grep -v '/' |
            sed -E 's/^([^:]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
    } >"$file"
    echo "SDL2's configure answers: $file (keep them as cmake/web/$(basename "$file"))"
}

zlib_library emconfigure
# shellcheck disable=SC2046
game_libraries $(sdl2_checks) -DSDL_THREADS=OFF
save_sdl2_checks
sdl2_pc_files
