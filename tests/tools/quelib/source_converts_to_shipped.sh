#!/usr/bin/env bash
# The question library's UTF-8 source, converted by the tool, gives the shipped file byte for
# byte, and the shipped file converts back to the source.
#   source_converts_to_shipped.sh QUELIB ROOT
set -euo pipefail
tool=$1
root=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$tool" encode "$root/assets/questions/QuestionLib.xml" "$tmp/QuestionLib.que"
cmp "$tmp/QuestionLib.que" "$root/resources/QuestionLib.que"
"$tool" decode "$root/resources/QuestionLib.que" "$tmp/QuestionLib.xml"
cmp "$tmp/QuestionLib.xml" "$root/assets/questions/QuestionLib.xml"
