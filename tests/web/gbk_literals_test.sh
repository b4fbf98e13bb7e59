#!/usr/bin/env bash
# The browser build's compiler cannot encode literals in GBK, so its copies of the game's sources
# spell the GBK bytes out (cmake/web/gbk_literals.py). Compiled by the host compiler, a copy must
# give the very bytes that the original gives with the compiler encoding the literals itself.
# A raw string literal is refused, not copied wrongly.
#   gbk_literals_test.sh SCRIPT FIXTURES_DIR
set -euo pipefail
script=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$script" "$fixtures/literals.cpp" "$work/copy.cpp"
g++ -std=c++17 -O1 -c -finput-charset=UTF-8 -fexec-charset=GBK "$fixtures/literals.cpp" \
    -o "$work/original.o"
g++ -std=c++17 -O1 -c "$work/copy.cpp" -o "$work/copy.o"
sections=(-j .rodata -j .rodata.str1.1 -j .rodata.str1.8 -j .data.rel.ro.local -j .data.rel.ro)
objdump -s "${sections[@]}" "$work/original.o" | tail -n +3 >"$work/original.txt"
objdump -s "${sections[@]}" "$work/copy.o" | tail -n +3 >"$work/copy.txt"
if ! diff -u "$work/original.txt" "$work/copy.txt"; then
    echo "FAILED: the copy's data differ from the original's compiled in GBK" >&2
    exit 1
fi
echo "ok: the copy's literals hold the same GBK bytes"

printf 'const char* k = R"(密室)";\n' >"$work/raw.cpp"
if python3 "$script" "$work/raw.cpp" "$work/raw-copy.cpp" 2>"$work/raw.err"; then
    echo "FAILED: a raw string literal was copied" >&2
    exit 1
fi
grep -q "raw string" "$work/raw.err" || { cat "$work/raw.err" >&2; exit 1; }
echo "ok: a raw string literal is refused"
