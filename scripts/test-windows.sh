#!/usr/bin/env bash
# Tests the Windows archive (gasroom-windows-x64.zip, made by scripts/build-windows.sh) under
# Wine, unpacked as a player would unpack it:
#  1. every end-to-end script under tests/e2e runs through gasroom-driver.exe; its trace must meet
#     the script's .expect, and must equal the Linux driver's trace for the same script, line for
#     line, once the differences listed below are taken out (a script whose Linux trace itself
#     changes from run to run is held to its expectations only);
#  2. the title screen rendered with `shot` must equal the Linux driver's picture;
#  3. gasroom.exe runs in a real window on Xvfb: it shows the title, takes a click on the start
#     button, and ends with status 0 when its window is closed (Alt+F4, as a player would).
# Installs what is missing; the Wine prefix lives in the dependency cache, outside the clone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${GASROOM_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gasroom-windows}
archive=$root/gasroom-windows-x64.zip
linux_build=${BUILD_DIR:-$root/build}

if [ ! -f "$archive" ]; then
    echo "no $archive: run scripts/build-windows.sh first" >&2
    exit 1
fi
"$root/scripts/install-deps.sh" wine
# The Linux driver whose traces the Windows ones are held against.
BUILD_DIR=$linux_build "$root/scripts/build.sh"

# Debian installs Wine's launcher in Wine's library folder, not on the PATH.
wine=$(dpkg -L wine64 | grep -E '/wine64$' | head -n 1)
wineserver=$(dpkg -L wine64 | grep -E '/wineserver64$' | head -n 1)
export WINEPREFIX=$cache/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "creating the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wineserver" -w
fi

work=$(mktemp -d)
xvfb_pid=""
failures=0
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    "$wineserver" -k 2>/dev/null || true
    if [ "$failures" -eq 0 ]; then
        rm -rf "$work"
    else
        echo "traces and pictures kept in $work" >&2
    fi
}
trap cleanup EXIT
unzip -q "$archive" -d "$work/unpacked"
game=$work/unpacked/gasroom

# Wine's drive Z: is the Unix root; the programs take Windows paths.
windows_path() {
    printf 'Z:%s' "${1//\//\\}"
}

# What may differ between the Windows and the Linux trace, taken out before they are compared
# (by the wrapper below):
#  - line ends: the Windows driver writes its trace in text mode, so lines end in CR LF.
# Nothing else: both builds draw text with the same faces (the fonts shipped in the archive are
# the Debian faces the Linux aliases pick, and Wine has no simkai, simhei or arial) through the
# same FreeType and SDL_ttf versions, so label sizes, boxes and texture bytes agree, and particle
# counts come from the engine's own generator. The one exception is checked for below: the game
# seeds rand() with the start-up second, and the C runtimes' generators differ, so a script
# whose trace shows what rand() drew differs between any two runs, on Linux too.
# The Linux driver's trace of a script, run as tests/e2e/check_trace.sh runs every driver: in
# the script's folder, with the options of its "#options:" line.
linux_trace() {
    local script=$1 options
    read -r -a options <<<"$(sed -n 's/^#options: //p' "$script")"
    (cd "$(dirname "$script")" &&
        "$linux_build/gasroom-driver" --resources "$root/resources" "${options[@]}" "$script")
}
# True when the Linux trace of the script changes with the second it starts in (up to three
# more runs, one second apart).
varies_by_second() {
    local script=$1 first=$2
    for _ in 1 2 3; do
        sleep 1
        if ! linux_trace "$script" 2>/dev/null | cmp -s - "$first"; then
            return 0
        fi
    done
    return 1
}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# check_trace.sh runs the Windows driver through this wrapper: the script's options as they
# are (relative paths, which Windows reads as well), a Windows path for the script, the trace's
# line ends made plain, and a copy of the trace kept in $GASROOM_WINDOWS_TRACE.
export GASROOM_WINE=$wine GASROOM_WINDOWS_DRIVER=$game/gasroom-driver.exe
# Real device drivers asked for on purpose, as the Linux suite does: the driver must choose its
# dummy ones itself.
cat >"$work/windows-driver" <<'EOF'
#!/usr/bin/env bash
set -o pipefail
export SDL_VIDEODRIVER=windows SDL_AUDIODRIVER=wasapi
script=${!#}
"$GASROOM_WINE" "$GASROOM_WINDOWS_DRIVER" "${@:1:$#-1}" "Z:${script//\//\\}" | tr -d '\r' |
    tee "$GASROOM_WINDOWS_TRACE"
EOF
chmod +x "$work/windows-driver"

passed=0
for script in "$root"/tests/e2e/*.script; do
    name=$(basename "$script" .script)
    linux_trace "$script" >"$work/$name.linux" 2>/dev/null || true
    ok=1
    if ! GASROOM_WINDOWS_TRACE=$work/$name.windows bash "$root/tests/e2e/check_trace.sh" \
        "$work/windows-driver" "$script" "${script%.script}.expect" >"$work/$name.check" 2>&1; then
        fail "e2e $name under Wine does not meet its expectations:"
        cat "$work/$name.check" >&2
        ok=0
    fi
    same=1
    if ! diff -u --label "linux/$name" --label "windows/$name" "$work/$name.linux" \
        "$work/$name.windows" >"$work/$name.diff"; then
        same=0
        if ! varies_by_second "$script" "$work/$name.linux"; then
            fail "e2e $name: the Windows trace differs from the Linux trace:"
            cat "$work/$name.diff" >&2
            ok=0
        fi
    fi
    if [ "$ok" -eq 1 ] && [ "$same" -eq 1 ]; then
        echo "ok: e2e $name ($(wc -l <"$work/$name.windows") trace lines, same as on Linux)"
        passed=$((passed + 1))
    elif [ "$ok" -eq 1 ]; then
        echo "ok: e2e $name (meets its expectations; its trace follows the rand() seed, on Linux too)"
        passed=$((passed + 1))
    fi
done

# The title, as both drivers render it.
shot_script=$work/title-shot.script
printf 'frames 2\nshot %s\n' "$work/title-linux.png" >"$work/title-shot-linux.script"
printf 'frames 2\nshot %s\n' "$(windows_path "$work/title-windows.png")" >"$shot_script"
"$linux_build/gasroom-driver" --resources "$root/resources" "$work/title-shot-linux.script" \
    >/dev/null
"$wine" "$game/gasroom-driver.exe" "$(windows_path "$shot_script")" >/dev/null
differing=$(compare -metric AE "$work/title-linux.png" "$work/title-windows.png" null: 2>&1 || true)
if [ "$differing" = "0" ]; then
    echo "ok: the title shot under Wine equals the Linux one"
    passed=$((passed + 1))
else
    fail "the title shot under Wine differs from the Linux one in $differing pixels"
fi

# The real program in a window. Xvfb picks a free display number itself.
Xvfb -displayfd 3 -screen 0 640x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.2
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY
# Wine's session started for the drivers above has no display; the window needs a new one.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
(cd "$work" && exec "$wine" "$game/gasroom.exe" >"$work/game.out" 2>"$work/game.err") &
game_pid=$!
window=""
for _ in $(seq 100); do
    for candidate in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if [ "$(xdotool getwindowname "$candidate")" = "密室倒计时" ]; then
            window=$candidate
        fi
    done
    [ -n "$window" ] && break
    sleep 0.2
done
if [ -z "$window" ]; then
    fail "gasroom.exe showed no window titled 密室倒计时"
    kill "$game_pid" 2>/dev/null || true
else
    # The window maps before the first frame is drawn into it: wait for the picture.
    for _ in $(seq 100); do
        import -window "$window" "$work/window-before.png"
        [ "$(identify -format %k "$work/window-before.png")" -gt 1000 ] && break
        sleep 0.2
    done
    xdotool windowfocus --sync "$window"
    # The start button sits at (240, 128) in the game's view, y upwards from the bottom; the
    # press sprays blood over it at once.
    xdotool mousemove --window "$window" 240 $((640 - 128)) click 1
    sleep 0.3
    import -window "$window" "$work/window-clicked.png"
    changed=$(compare -metric AE "$work/window-before.png" "$work/window-clicked.png" null: 2>&1 ||
        true)
    # Alt+F4 through the X server, as a player's keyboard: Windows turns it into a close request.
    xdotool key alt+F4
    status=timeout
    for _ in $(seq 100); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            status=0
            wait "$game_pid" || status=$?
            break
        fi
        sleep 0.2
    done
    if [ "$changed" = "0" ]; then
        fail "gasroom.exe: the click on the start button changed nothing in the window"
    elif [ "$status" != "0" ]; then
        fail "gasroom.exe did not close cleanly after Alt+F4 (status: $status)"
        kill "$game_pid" 2>/dev/null || true
        cat "$work/game.err" >&2
    else
        echo "ok: gasroom.exe showed the title, took the click and closed with status 0"
        passed=$((passed + 1))
    fi
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
