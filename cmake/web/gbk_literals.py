#!/usr/bin/env python3
"""Copies a C++ source, writing each non-ASCII character inside its string and character literals
as octal escapes of the character's GBK bytes: the literals then hold the bytes the game stores
its texts in, for compilers that cannot encode literals in GBK themselves. Comments and code are
copied unchanged.

usage: gbk_literals.py SOURCE COPY
"""
import sys


def gbk_escapes(char, where):
    try:
        data = char.encode("gbk")
    except UnicodeEncodeError:
        sys.exit(f"{where}: {char!r} has no GBK code")
    # Three octal digits always: an escape then ends where it should, whatever follows.
    return "".join(f"\\{byte:03o}" for byte in data)


def rewrite(text, name):
    out = []
    i = 0
    line = 1
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(text[i:end])
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(text[i:end])
            line += text.count("\n", i, end)
            i = end
        elif c in "\"'":
            if c == '"' and i > 0 and text[i - 1] == "R":
                sys.exit(f"{name}:{line}: raw string literals are not rewritten")
            out.append(c)
            i += 1
            while i < n and text[i] != c:
                if text[i] == "\\":
                    out.append(text[i:i + 2])
                    i += 2
                    continue
                if text[i] == "\n":
                    sys.exit(f"{name}:{line}: unterminated literal")
                out.append(text[i] if ord(text[i]) < 0x80 else
                           gbk_escapes(text[i], f"{name}:{line}"))
                i += 1
            out.append(c)
            i += 1
        else:
            if c == "\n":
                line += 1
            out.append(c)
            i += 1
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    source, copy = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    result = rewrite(text, source)
    with open(copy, "w", encoding="utf-8") as f:
        f.write(result)


if __name__ == "__main__":
    main()
