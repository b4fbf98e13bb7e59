#!/usr/bin/env bash
# SIGINT and SIGTERM end the driver at once, with the status of a process ended by that signal,
# even in the middle of a long wait.
# Usage: check_signals.sh DRIVER
set -u
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

for signal in INT TERM; do
    # Read from standard input, the driver flushes its trace after each command.
    printf 'echo waiting\nwait 100000\necho never\n' | "$driver" - >"$work/out" 2>"$work/err" &
    pid=$!
    # Started and inside the wait once the marker is out.
    for _ in $(seq 300); do
        grep -q 'echo waiting' "$work/out" && break
        sleep 0.1
    done
    kill -s "$signal" "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: SIG$signal did not end the driver" >&2
        kill -s KILL "$pid"
        failures=$((failures + 1))
    fi
    wait "$pid"
    status=$?
    expected=$((128 + $(kill -l "$signal")))
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL: SIG$signal gave status $status, expected $expected" >&2
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] && echo "both signals end the driver"
exit $((failures > 0))
