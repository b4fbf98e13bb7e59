#!/usr/bin/env bash
# The check on the shipped library with one answer past the 32-bit range: the game holds it to
# 2147483647, so none of that question's options is right, and the check must fail saying so.
#   check_rejects_answer_out_of_reach.sh QUELIB ROOT
set -euo pipefail
tool=$1
root=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
LC_ALL=C sed '0,/bingo="2"/s//bingo="4294967296"/' "$root/resources/QuestionLib.que" \
    >"$tmp/QuestionLib.que"
status=0
"$tool" check "$tmp/QuestionLib.que" --resources "$root/resources" >"$tmp/out" || status=$?
cat "$tmp/out"
if [ "$status" -ne 1 ]; then
    echo "check exited with $status, not 1"
    exit 1
fi
grep -q 'question 2 (Tag 2): the right answer, bingo 2147483647' "$tmp/out"
