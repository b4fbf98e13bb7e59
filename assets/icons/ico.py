#!/usr/bin/env python3
"""ico.py OUT.ico SQUARE.png...: an icon file holding the PNG pictures as they are (each at most
256 pixels a side), as every browser and Windows since Vista read them.

The side is read from the PNG's header; nothing is decoded or re-encoded."""
import struct
import sys


def png_side(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("ico.py: not a PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or width > 256:
        raise SystemExit(f"ico.py: a {width} x {height} picture is no icon")
    return width


def main():
    out, pictures = sys.argv[1], sys.argv[2:]
    images = []
    for path in pictures:
        with open(path, "rb") as f:
            images.append(f.read())
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b"", b""
    for data in images:
        side = png_side(data) % 256  # 256 is written as 0
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        bodies += data
        offset += len(data)
    with open(out, "wb") as f:
        f.write(header + entries + bodies)


if __name__ == "__main__":
    main()
