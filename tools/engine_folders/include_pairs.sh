#!/usr/bin/env bash
# include_pairs.sh [ENGINE_DIR]: which engine folder includes which, read from the #include lines,
# and the pairs of folders that include each other. Fails when a pair does, apart from the
# includes allowed below. Folders should include downhill only: a pair is one concern cut wrongly
# or two concerns mixed.
set -euo pipefail
engine=${1:-$(cd "$(dirname "$0")/../../engine" && pwd)}
cd "$engine"

# The director is the engine's hub: it drives the scene, the window, the renderer and the caches,
# while every folder uses base/ (references, types, events). Its includes are left out, as is
# the event dispatcher's walk of the scene graph, which orders listeners as the nodes are drawn.
# The file access (FileUtils, ExecutablePath) lives in platform/ but images, textures and fonts
# read files too, while the window creates the renderer and the device lays text out: includes
# of it are left out until it sits below those folders.
allowed='^(base/Director\.cpp|base/EventDispatcher\.cpp 2d/Scene\.h|.* platform/(FileUtils|ExecutablePath)\.h)$'

# "from-folder to-folder from-file to-file", one line an include across folders; a header named
# without a folder is one of the public headers in include/.
edges=$(grep -rn --include='*.h' --include='*.cpp' '^#include "' . |
    sed -E 's#^\./([^:]+):[0-9]+:\#include "([^"]+)".*#\1 \2#' |
    while read -r from to; do
        if [[ $to == */* && -d ${to%%/*} ]]; then
            echo "${from%%/*} ${to%%/*} $from $to"
        elif [[ -f include/$to ]]; then
            echo "${from%%/*} include $from include/$to"
        fi
    done | awk '$1 != $2')

echo "folder -> folder: includes"
awk '{print $1 " -> " $2}' <<<"$edges" | sort | uniq -c | awk '{print "  " $2 " -> " $4 ": " $1}'

counted=$(while read -r a b fromfile tofile; do
    [[ $fromfile =~ $allowed || "$fromfile $tofile" =~ $allowed ]] || echo "$a $b $fromfile $tofile"
done <<<"$edges")
status=0
echo "folders that include each other (allowed includes left out):"
while read -r a b; do
    [[ $a < $b ]] || continue
    if grep -q "^$b $a " <<<"$counted"; then
        echo "  $a <-> $b"
        grep -E "^($a $b|$b $a) " <<<"$counted" | awk '{print "    " $3 " includes " $4}'
        status=1
    fi
done < <(awk '{print $1 " " $2}' <<<"$counted" | sort -u)
[[ $status == 0 ]] && echo "  none"
exit $status
