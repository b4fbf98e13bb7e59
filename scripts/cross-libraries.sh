# shellcheck shell=bash
# Fetches Debian source packages of the machine's own release and builds them for another platform;
# sourced by windows-deps.sh and web-deps.sh. The caller sets $sources (where the packages unpack),
# $prefix (where libraries install), $toolchain (CMake's toolchain file), $platform (a name for
# messages), $build_name (each package's build folder), $jobs, and cross_cmake_args, options every
# CMake build of theirs gets.
: "${root:?}" "${sources:?}" "${prefix:?}" "${toolchain:?}" "${platform:?}" "${build_name:?}" \
    "${jobs:?}"
# shellcheck disable=SC2154 # the caller's array, checked here
if ! declare -p cross_cmake_args >/dev/null 2>&1; then
    echo "cross-libraries.sh: the caller sets cross_cmake_args (empty for none)" >&2
    exit 2
fi

# Unpacks the source package into its own folder under $sources and prints the tree's path. The
# newest version first; an archive mirror may list a version whose files it lacks, so older listed
# versions are tried next.
fetch() {
    local package=$1 into=$sources/$1 version dir
    dir=$(find "$into" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)
    if [ -z "$dir" ]; then
        for version in $(apt-cache showsrc "$package" | awk '/^Version:/ { print $2 }' | sort -Vru); do
            rm -rf "$into" && mkdir -p "$into"
            if (cd "$into" && apt-get source -qq --only-source "$package=$version") \
                >"$sources/$package.log" 2>&1; then
                break
            fi
        done
        dir=$(find "$into" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)
    fi
    if [ -z "$dir" ]; then
        echo "cannot fetch the source package $package: see $sources/$package.log" >&2
        return 1
    fi
    echo "$dir"
}

# Makes sure apt knows the release's source packages.
ensure_sources_known() {
    "$root/scripts/install-deps.sh" --sources
}

failed() {
    tail -n 30 "$1/$build_name.log" >&2
    echo "building $(basename "$1") for $platform failed: see $1/$build_name.log" >&2
    exit 1
}

# cmake_library PACKAGE [CMAKE OPTIONS...]: configure, build and install one library.
cmake_library() {
    local package=$1 dir stamp
    shift
    dir=$(fetch "$package")
    stamp=$prefix/.built-$(basename "$dir")
    [ -e "$stamp" ] && return
    echo "building $(basename "$dir") for $platform"
    rm -rf "${dir:?}/$build_name"
    if ! {
        nice -n 19 cmake -S "$dir" -B "$dir/$build_name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
            "${cross_cmake_args[@]}" "$@" &&
            nice -n 19 cmake --build "$dir/$build_name" -j"$jobs" &&
            cmake --install "$dir/$build_name"
    } >"$dir/$build_name.log" 2>&1; then
        failed "$dir"
    fi
    touch "$stamp"
}

# game_libraries SDL2_OPTIONS...: the libraries the game links besides zlib, with only what it
# needs switched on: PNG images (stb_image, saving through miniz), WAV, OGG (stb_vorbis) and MP3
# (dr_mp3) sound, TrueType text through FreeType with zlib and no other codec; SDL2 without
# joysticks, haptics, sensors or Vulkan, and with the platform's own options.
game_libraries() {
    cmake_library tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
    cmake_library freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
        -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_VULKAN=OFF \
        "$@"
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
}

# The SDL2 libraries' own CMake builds write pkg-config files for shared builds only.
# pc_file NAME PACKAGE REQUIRES: the file for the static library libNAME.a.
pc_file() {
    local name=$1 package=$2 requires=$3 version
    version=$(basename "$(fetch "$package")")
    version=${version##*-}
    cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
Name: $name
Description: $name, static, for $platform
Version: ${version%%+*}
Requires: $requires
Libs: -L\${prefix}/lib -l$name
Cflags: -I\${prefix}/include/SDL2
EOF
}

# zlib_library COMMAND...: zlib through its own configure script, which builds the static library
# alone (its CMake build wants files Debian's source leaves out); COMMAND runs the configure
# script with the platform's compiler (env with variables, or a wrapper).
zlib_library() {
    local dir stamp
    dir=$(fetch zlib)
    stamp=$prefix/.built-$(basename "$dir")
    [ -e "$stamp" ] && return
    echo "building $(basename "$dir") for $platform"
    rm -rf "${dir:?}/$build_name"
    cp -r "$dir" "$dir.build" && mv "$dir.build" "$dir/$build_name"
    if ! (
        set -e
        cd "$dir/$build_name"
        CFLAGS=-O2 nice -n 19 "$@" ./configure --static --prefix="$prefix"
        nice -n 19 make -j"$jobs" libz.a
        make install
    ) >"$dir/$build_name.log" 2>&1; then
        failed "$dir"
    fi
    touch "$stamp"
}

sdl2_pc_files() {
    pc_file SDL2_image libsdl2-image sdl2
    pc_file SDL2_mixer libsdl2-mixer sdl2
    pc_file SDL2_ttf libsdl2-ttf "sdl2 freetype2"
}
