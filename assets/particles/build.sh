#!/usr/bin/env bash
# Builds resources/blood.plist and resources/smoke3.plist (textures drawn and embedded by
# make_particles.py). Repeatable: fixed seeds, gzip without a time stamp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# The first python3 on PATH may not be Debian's and then cannot import Debian's Pillow.
pick_python() {
    local py
    for py in $(type -ap python3) /usr/bin/python3; do
        if "$py" -c 'import PIL' 2>/dev/null; then
            echo "$py"
            return
        fi
    done
}

py=$(pick_python)
if [ -z "$py" ]; then
    export DEBIAN_FRONTEND=noninteractive
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends python3-pil
    py=$(pick_python)
fi

mkdir -p "$root/resources"
"$py" "$here/make_particles.py" "$root/resources"
