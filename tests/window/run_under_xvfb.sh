#!/usr/bin/env bash
# Runs a test binary against a private Xvfb server whose screen is kept in a file the test can
# read, at the given density (dots per inch).
#   run_under_xvfb.sh DPI BINARY [ARGS...]
set -euo pipefail
dpi=$1
shift
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
dir=$(mktemp -d)
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 2000x1400x24 -dpi "$dpi" -fbdir "$dir" -nolisten tcp \
    >"$dir/log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 50); do
    [ -s "$dir/display" ] && break
    sleep 0.1
done
[ -s "$dir/display" ] || { cat "$dir/log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$dir/display")
export GASROOM_SCREEN_DUMP=$dir/Xvfb_screen0 GASROOM_SCREEN_DPI=$dpi
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# Xvfb gives its RandR output no physical size; its core screen has the one -dpi asks for.
export SDL_VIDEO_X11_XRANDR=0
"$@"
