#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need.
# Idempotent and quick when everything is there: apt runs only for missing packages.
# usage: install-deps.sh [--sources] [GROUP...]
#   GROUP...    what a script needs beside the ones every build needs, named below: fuzz,
#               windows, wine, web, browser, bench; `all` is every group with --sources, which
#               CI installs in one step before anything else
#   --sources   also makes apt know the release's source packages (the Windows and browser
#               libraries are built from them), adding deb-src entries when there are none
set -euo pipefail

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

# Adds deb-src entries for the archives the machine already installs from (same addresses,
# suites and keys), unless apt knows the release's source packages already.
ensure_source_entries() {
    if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
        return
    fi
    if grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        $sudo apt-get update -qq
        return
    fi
    local codename list=/etc/apt/sources.list.d/gasroom-deb-src file
    # shellcheck disable=SC1091 # the machine's own release file
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        awk -v codename="$codename" '
            function flush() {
                if (stanza != "" && types ~ /(^| )deb( |$)/ && enabled !~ /no/ &&
                    suites ~ ("(^| )" codename "([ -]|$)")) {
                    print stanza
                }
                stanza = types = suites = enabled = ""
            }
            /^[[:space:]]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { types = $0; sub(/^Types:[[:space:]]*/, "", types)
                        stanza = stanza "Types: deb-src\n"; next }
            /^Suites:/ { suites = $0 }
            /^Enabled:/ { enabled = $0 }
            { stanza = stanza $0 "\n" }
            END { flush() }
        ' "$file"
    done | $sudo tee "$list.sources" >/dev/null
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk -v codename="$codename" '$1 == "deb" && $0 ~ (" " codename "([ -]|$)") {
            $1 = "deb-src"; print }' || true; } | $sudo tee "$list.list" >/dev/null
    [ -s "$list.list" ] || $sudo rm -f "$list.list"
    echo "added deb-src entries: $list.*"
    $sudo apt-get update -qq
}

declare -A groups=(
    # the file readers' fuzz targets: clang with libFuzzer and the sanitizers' runtime
    [fuzz]="clang libclang-rt-14-dev"
    # the Windows version's cross compiler, and what packs its archive
    [windows]="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        dpkg-dev zip"
    # its tests: Wine, a private X server, and the pictures read back and compared
    [wine]="wine64 xvfb xdotool unzip imagemagick"
    # the browser version's compiler and optimiser, the font cutter, the sheet splitter, the
    # Ogg Vorbis encoder and the precompressed copies' brotli
    [web]="emscripten binaryen python3-fonttools python3-pil vorbis-tools brotli dpkg-dev zip"
    # its tests' browser
    [browser]="chromium"
    # the benchmarks' instruction counts and times
    [bench]="valgrind time python3"
)

sources=0
extra=()
for arg in "$@"; do
    case $arg in
        --sources) sources=1 ;;
        all)
            sources=1
            for group in "${!groups[@]}"; do
                read -ra words <<<"${groups[$group]//$'\n'/ }"
                extra+=("${words[@]}")
            done
            ;;
        *)
            if [ -z "${groups[$arg]+set}" ]; then
                echo "install-deps.sh: no group $arg (groups: ${!groups[*]} all)" >&2
                exit 2
            fi
            read -ra words <<<"${groups[$arg]//$'\n'/ }"
            extra+=("${words[@]}")
            ;;
    esac
done

packages=(
    # toolchain
    g++ cmake make pkg-config ccache
    # engine libraries
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libfontconfig-dev libtinyxml2-dev zlib1g-dev
    # tests (the window's tests run on a private X server driven by xdotool, for a while under
    # a window manager), and the package
    googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool openbox dpkg-dev
    # what the package test calls beyond dpkg-dev: CPack's file, and the validators of the
    # installed desktop entry and AppStream metadata
    file desktop-file-utils appstream
    # the soak that plays the game at random through the driver
    python3
    # the faces the game's font names map to
    fonts-arphic-gkai00mp fonts-wqy-microhei fonts-wqy-zenhei fonts-smiley-sans fonts-liberation2
)
packages+=("${extra[@]}")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "$sources" -eq 0 ] || ensure_source_entries
