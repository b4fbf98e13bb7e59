#!/usr/bin/env bash
# The game started with a question bank that cannot be played shows its problems in a window of
# their own on the display, and ends with status 1 when the player closes it (Return), without
# opening the game's window. Run by run_under_xvfb.sh, which gives it a private display.
#   bank_message_window.sh GAME BANK
set -u
game=$1 bank=$2
out=$(mktemp -d)
"$game" --questions "$bank" >"$out/out" 2>"$out/err" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$out"' EXIT
window=""
for _ in $(seq 100); do
    for candidate in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        case $(xdotool getwindowname "$candidate") in
            "密室倒计时：题库有问题") window=$candidate ;;
            "密室倒计时") echo "FAIL: the game's window opened" >&2; exit 1 ;;
        esac
    done
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "FAIL: no message window; standard error:" >&2
    cat "$out/err" >&2
    exit 1
fi
# The window's height grows with the lines drawn in it: a heading, three problems, the hint.
height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
if [ "${height:-0}" -lt 150 ]; then
    echo "FAIL: the message window is ${height:-0} pixels tall, too short for its lines" >&2
    exit 1
fi
xdotool windowfocus --sync "$window" key Return
for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        [ "$status" -eq 1 ] || { echo "FAIL: status $status, not 1" >&2; exit 1; }
        grep -q '第 2 行 A 列（题目）：没有填写题目' "$out/err" ||
            { echo "FAIL: the problems are not on standard error" >&2; exit 1; }
        echo "the message window showed and closed; status 1"
        exit 0
    fi
    sleep 0.1
done
echo "FAIL: the game did not end after Return in its message window" >&2
exit 1
