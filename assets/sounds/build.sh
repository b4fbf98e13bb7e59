#!/usr/bin/env bash
# Builds every sound of the game into resources/sound/ from the recipes beside this script.
# Repeatable: the same sources give byte-identical files (sox's random generator is seeded).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/resources/sound

need=()
command -v sox >/dev/null || need+=(sox libsox-fmt-base)
command -v espeak-ng >/dev/null || need+=(espeak-ng)
command -v lame >/dev/null || need+=(lame)
if [ ${#need[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

export SOX_OPTS=-R
RATE=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

. "$here/lib.sh"
. "$here/music.sh"
. "$here/ambience.sh"
. "$here/effects.sh"
. "$here/voice.sh"

mkdir -p "$out/voice"
for recipe in ${GASROOM_SOUNDS:-startBG GameWinBG gas GameWinEff Rock dong ring error blood dead2 \
    gas_open yifu voice}; do
    "build_$recipe"
done
