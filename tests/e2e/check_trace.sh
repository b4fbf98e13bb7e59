#!/usr/bin/env bash
# Runs one driver script and checks that its trace holds the expected lines in order.
# Usage: check_trace.sh DRIVER SCRIPT EXPECT
# EXPECT: one line per expected trace line; blank lines and lines starting with '#' are skipped.
# A line is matched exactly, unless it starts with 're:', then the rest is an extended regex
# that must match the whole trace line. Lines between matches may be anything.
# A script that runs through writes nothing to standard error.
# A script line "#options: ..." gives the driver options (one such line at most); the driver runs
# in the script's folder, so paths in them are relative to it, on every platform alike.
set -u
absolute() {
    case $1 in /*) printf '%s' "$1" ;; *) printf '%s/%s' "$PWD" "$1" ;; esac
}
driver=$(absolute "$1") script=$(absolute "$2") expect=$3
trace=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$trace" "$errors"' EXIT
read -r -a options <<<"$(sed -n 's/^#options: //p' "$script")"
(cd "$(dirname "$script")" && "$driver" "${options[@]}" "$script") >"$trace" 2>"$errors"
status=$?
if [ "$status" -ne 0 ]; then
    echo "driver exited with status $status; trace:" >&2
    cat "$trace" "$errors" >&2
    exit 1
fi
if [ -s "$errors" ]; then
    echo "driver wrote to standard error:" >&2
    cat "$errors" >&2
    exit 1
fi
line_no=0
pos=0
while IFS= read -r want || [ -n "$want" ]; do
    line_no=$((line_no + 1))
    case "$want" in "" | "#"*) continue ;; esac
    found=0
    while IFS= read -r got; do
        pos=$((pos + 1))
        if [ "${want#re:}" != "$want" ]; then
            [[ "$got" =~ ^${want#re:}$ ]] && { found=1; break; }
        elif [ "$got" = "$want" ]; then
            found=1
            break
        fi
    done < <(tail -n +$((pos + 1)) "$trace")
    if [ "$found" -ne 1 ]; then
        echo "expected line $line_no not found in order: $want" >&2
        echo "--- trace ---" >&2
        cat "$trace" >&2
        exit 1
    fi
done <"$expect"
echo "trace matches $(grep -cvE '^(#|$)' "$expect") expected lines"
