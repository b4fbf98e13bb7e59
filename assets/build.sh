#!/usr/bin/env bash
# Rebuilds every file under resources/ from the sources in assets/, repeatably: the same sources
# give byte-identical files. Installs the Debian tools it needs when they are missing.
#
#   assets/build.sh [--shots DIR]    DIR: also lay every screen out from the built sheet, to look at
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
resources="$root/resources"

shots=""
if [ "${1:-}" = "--shots" ] && [ -n "${2:-}" ]; then
    shots=$(mkdir -p "$2" && cd "$2" && pwd)
fi

tools=(librsvg2-bin python3-pil fonts-arphic-gkai00mp fonts-liberation2)
missing=()
for p in "${tools[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The python3 first on PATH may be one that cannot see Debian's Pillow.
py=""
for candidate in $(type -ap python3) /usr/bin/python3; do
    if "$candidate" -c 'import PIL' 2>/dev/null; then
        py=$candidate
        break
    fi
done
[ -n "$py" ] || { echo "no python3 that imports PIL" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$resources" "$work/renders" "$work/frames"

"$py" "$here/tools/build_pictures.py" --pictures "$here/pictures" --out "$resources" \
    --work "$work/renders" --frames "$work/frames"
"$py" "$here/tools/compose_screens.py" --sheet "$resources" --frames "$work/frames" \
    ${shots:+--out "$shots"}

for part in sounds particles questions icons; do
    if [ -x "$here/$part/build.sh" ]; then
        "$here/$part/build.sh"
    elif [ -f "$here/$part/build.sh" ]; then
        bash "$here/$part/build.sh"
    fi
done

if [ -f "$here/fonts/fonts.conf" ]; then
    cp "$here/fonts/fonts.conf" "$resources/fonts.conf"
fi
