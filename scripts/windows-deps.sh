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
game_libraries -DSDL_OPENGLES=OFF

# SDL2's pkg-config file makes every program a GUI one (-mwindows); the game says so itself, and
# the driver is a console program.
sed -i 's/ -mwindows//g' "$prefix/lib/pkgconfig/sdl2.pc"

sdl2_pc_files
