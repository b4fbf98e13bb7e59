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
cmake_library tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
cmake_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# shellcheck disable=SC2046
cmake_library libsdl2 $(sdl2_checks) -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_VULKAN=OFF -DSDL_THREADS=OFF
save_sdl2_checks
cmake_library libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_library libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
cmake_library libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
pc_file SDL2_image libsdl2-image sdl2
pc_file SDL2_mixer libsdl2-mixer sdl2
pc_file SDL2_ttf libsdl2-ttf "sdl2 freetype2"
