#!/usr/bin/env bash
# Every malformed command line and script line stops the driver with exit status 2 and one
# message line on standard error, and nothing after the bad line runs. A shot that cannot be
# written stops it with status 1.
# Usage: check_arguments.sh DRIVER
set -u
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'echo ran\n' >"$work/ok.script"
failures=0

# expect_usage_error NAME SCRIPT_TEXT ARG...: runs the driver with the arguments, SCRIPT_TEXT on
# its standard input.
expect_usage_error() {
    local name=$1 input=$2
    shift 2
    printf '%b' "$input" | "$driver" "$@" >"$work/out" 2>"$work/err"
    local status=$?
    local message_lines
    message_lines=$(wc -l <"$work/err")
    if [ "$status" -ne 2 ] || [ "$message_lines" -ne 1 ] || grep -q 'echo after' "$work/out"; then
        echo "FAIL $name: status $status, $message_lines message lines" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    fi
}

# The options.
expect_usage_error "--resources without a directory" '' "$work/ok.script" --resources
expect_usage_error "--resources as the last word" '' --resources
expect_usage_error "--settings without a directory" '' "$work/ok.script" --settings
expect_usage_error "--settings with an empty name" '' --settings '' "$work/ok.script"
expect_usage_error "unknown option" '' --fast "$work/ok.script"
expect_usage_error "two scripts" '' "$work/ok.script" "$work/ok.script"
expect_usage_error "no script" ''

# Script lines, read from standard input: each malformed line and the one message it gives.
while IFS='|' read -r line message; do
    expect_usage_error "$line" "$line\necho after\n" -
    if [ "$(cat "$work/err")" != "line 1: $message" ]; then
        echo "FAIL $line: said '$(cat "$work/err")', not 'line 1: $message'" >&2
        failures=$((failures + 1))
    fi
done <<'LINES'
dump extra|dump: takes no arguments
state extra|state: takes no arguments
stats extra|stats: takes no arguments
frames +2|frames: expects one frame count
frames 2.5|frames: expects one frame count
frames 2 3|frames: expects one frame count
wait -1|wait: expects one number of seconds
wait 1e3|wait: expects one number of seconds
down 0x10 3|down: expects X Y [left|right|middle]
down 10 3 left extra|down: expects X Y [left|right|middle]
up 10 +3|up: expects X Y [left|right|middle]
click 1 2 wheel|click: expects X Y [left|right|middle]
move 10|move: expects X Y
move 1 2 left|move: expects X Y
key enter|key: expects backspace, return, escape, delete, left, right, up, down, home, end, tab, backtab or space
shot|shot: expects one file name
shot a b|shot: expects one file name
text|text: expects the text to type
no-such-command|unknown command: no-such-command
LINES

printf 'shot %s/no-such-folder/x.png\necho after\n' "$work" | "$driver" - >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$work/err")" != "line 1: shot: cannot write $work/no-such-folder/x.png" ] ||
    grep -q 'echo after' "$work/out"; then
    echo "FAIL unwritable shot: status $status, said '$(cat "$work/err")'" >&2
    failures=$((failures + 1))
fi

# The good forms next to them still run.
printf 'frames 2\nwait 0.05\nwait .05\ndown 10 -3.5\nup 10 -3.5 left\ndump\nstate\nstats\necho after\n' |
    "$driver" - >"$work/out" 2>"$work/err"
if [ $? -ne 0 ] || [ -s "$work/err" ] || ! grep -q 'echo after' "$work/out"; then
    echo "FAIL: well-formed lines were refused" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "every malformed line was refused"
exit $((failures > 0))
