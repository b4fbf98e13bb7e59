#!/usr/bin/env bash
# Builds the libraries of the Windows version, for x86_64 Windows with MinGW-w64, from Debian's
# source packages of the machine's own release: static libraries installed into CACHE/prefix.
# Each library is built once; its stamp in the prefix names the source version, so a later run
# builds nothing unless the cache was emptied or the release's sources moved on.
# Usage: windows-deps.sh CACHE
# Only what the game needs is switched on: PNG images (stb_image, saving through miniz), WAV, OGG
# (stb_vorbis) and MP3 (dr_mp3) sound, TrueType text through FreeType with zlib and no other codec.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:?usage: windows-deps.sh CACHE}
prefix=$cache/prefix
sources=$cache/src
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)
export GASROOM_WINDOWS_PREFIX=$prefix

mkdir -p "$prefix" "$sources"

platform=Windows
build_name=build-windows
cross_cmake_args=()
# shellcheck source=scripts/cross-libraries.sh
. "$root/scripts/cross-libraries.sh"

ensure_sources_known

zlib_library env CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix
cmake_library tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
cmake_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_VULKAN=OFF \
    -DSDL_OPENGLES=OFF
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

# SDL2's pkg-config file makes every program a GUI one (-mwindows); the game says so itself, and
# the driver is a console program.
sed -i 's/ -mwindows//g' "$prefix/lib/pkgconfig/sdl2.pc"

pc_file SDL2_image libsdl2-image sdl2
pc_file SDL2_mixer libsdl2-mixer sdl2
pc_file SDL2_ttf libsdl2-ttf "sdl2 freetype2"
