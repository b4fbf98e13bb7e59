#!/usr/bin/env bash
# Builds resources/QuestionLib.que, the GBK form the game reads, from the UTF-8 source beside
# this script. Fails loudly on a character GBK lacks, on malformed XML, on a lossy round trip or
# when QNum disagrees with the number of questions.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
src=$here/QuestionLib.xml
dst=$root/resources/QuestionLib.que

if ! command -v xmllint >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends libxml2-utils
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

xmllint --noout "$src"
sed '1s/encoding="UTF-8"/encoding="GBK"/' "$src" >"$tmp/decl.xml"
grep -q '^<?xml version="1.0" encoding="GBK"?>' "$tmp/decl.xml"
iconv -f UTF-8 -t CP936 "$tmp/decl.xml" >"$tmp/lib.que"
xmllint --noout "$tmp/lib.que"
iconv -f CP936 -t UTF-8 "$tmp/lib.que" | cmp - "$tmp/decl.xml"

qnum=$(xmllint --xpath 'string(/*/@QNum)' "$tmp/lib.que")
count=$(xmllint --xpath 'count(/*/*)' "$tmp/lib.que")
if [ "$qnum" != "$count" ]; then
    echo "QuestionLib: QNum is $qnum but there are $count questions" >&2
    exit 1
fi

mkdir -p "$(dirname "$dst")"
cp "$tmp/lib.que" "$dst"
