#!/usr/bin/env bash
# Every malformed command line and script line stops the driver with exit status 2 and one
# message line on standard error, and nothing after the bad line runs.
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
expect_usage_error "unknown option" '' --fast "$work/ok.script"
expect_usage_error "two scripts" '' "$work/ok.script" "$work/ok.script"
expect_usage_error "no script" ''

# Script lines, read from standard input.
for line in 'dump extra' 'state extra' 'stats extra' 'frames +2' 'frames 2.5' 'frames 2 3' \
    'wait -1' 'wait 1e3' 'down 0x10 3' 'down 10 3 left extra' 'up 10 +3' 'move 10' \
    'click 1 2 wheel' 'key enter' 'shot' 'text' 'no-such-command'; do
    expect_usage_error "$line" "$line\necho after\n" -
done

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
