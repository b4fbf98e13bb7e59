#!/usr/bin/env bash
# A teacher's sheet through the tool: the shipped library exported to a sheet imports back to the
# shipped file byte for byte; the template imports; the encoding read is said; a sheet with
# problems writes nothing and leaves the file it would have replaced as it was.
#   bank_round_trip.sh QUELIB ROOT
set -euo pipefail
tool=$1
root=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$tool" export "$root/resources/QuestionLib.que" "$tmp/bank.csv"
"$tool" import "$tmp/bank.csv" "$tmp/QuestionLib.que"
cmp "$tmp/QuestionLib.que" "$root/resources/QuestionLib.que"

"$tool" import "$root/assets/questions/template.csv" "$tmp/template.que" >"$tmp/out"
grep -qx "$root/assets/questions/template.csv: 按 UTF-8（带 BOM） 编码读取" "$tmp/out"
"$tool" import "$root/tests/state/fixtures/banks/gbk_crlf.csv" "$tmp/gbk.que" >"$tmp/out"
grep -qx "$root/tests/state/fixtures/banks/gbk_crlf.csv: 按 GBK 编码读取" "$tmp/out"
# The game reads what the importer wrote, as the check judges it.
"$tool" check "$tmp/gbk.que" --resources "$root/resources" >/dev/null

printf 'kept' >"$tmp/kept.que"
status=0
"$tool" import "$root/tests/e2e/banks/faulty.csv" "$tmp/kept.que" >/dev/null 2>"$tmp/err" ||
    status=$?
[ "$status" -eq 1 ]
grep -qx "$root/tests/e2e/banks/faulty.csv: 第 2 行 A 列（题目）：没有填写题目" "$tmp/err"
[ "$(cat "$tmp/kept.que")" = kept ]
[ "$(ls "$tmp" | grep -c tmp)" -eq 0 ]
echo "the shipped library came back byte for byte; the faulty sheet wrote nothing"
