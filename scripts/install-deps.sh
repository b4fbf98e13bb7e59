#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need.
# Idempotent and quick when everything is there: apt runs only for missing packages.
set -euo pipefail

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
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
