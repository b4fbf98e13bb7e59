#!/usr/bin/env bash
# Builds resources/QuestionLib.que, the GBK form the game reads, from the UTF-8 source beside
# this script with the question library tool (tools/quelib), built first when needed: the
# conversion stops on malformed XML, on a character GBK lacks or a lossy round trip, and the
# result must pass the tool's check (counts, answers, pictures in the sprite sheet, texts that
# fit the quiz) before it replaces the shipped file.
#   GASROOM_QUELIB=PATH  use this tool instead of building it (into $BUILD_DIR or build/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
src=$here/QuestionLib.xml
dst=$root/resources/QuestionLib.que

tool=${GASROOM_QUELIB:-}
if [ -z "$tool" ]; then
    build=${BUILD_DIR:-$root/build}
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" >/dev/null
    fi
    cmake --build "$build" --target gasroom-quelib >/dev/null
    tool=$build/gasroom-quelib
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$tool" encode "$src" "$tmp/QuestionLib.que"
"$tool" check "$tmp/QuestionLib.que" --resources "$root/resources"
mkdir -p "$(dirname "$dst")"
cp "$tmp/QuestionLib.que" "$dst"
